// What a bullet does to the zombie that it meets, and who is credited.

#include "assets/sounds.hpp"
#include "engine/engine.hpp"
#include "game/core/awards.hpp"
#include "game/core/profile.hpp"
#include "game/core/sound.hpp"
#include "game/multiplayer/ghost_zombie.hpp"
#include "game/multiplayer/roster.hpp"
#include "game/player/player.hpp"
#include "game/player/voice.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/rounds/rewards.hpp"
#include "game/rounds/zombie.hpp"
#include "game/weapons/bullet.hpp"
#include "game/weapons/customisation.hpp"
#include "game/weapons/damage.hpp"
#include "game/weapons/explosives.hpp"
#include "game/weapons/handgun.hpp"
#include "game/weapons/meat.hpp"
#include "game/weapons/sparks.hpp"

namespace vyx {

namespace {

constexpr double head_damage = 2;
constexpr double headshot_perk_damage = 1;
constexpr double dragon_breath_damage = 4;
constexpr double blade_damage = 40;
constexpr double burst_hp = -55;  ///< So far below zero that the body bursts.
constexpr double legs_gone = -100;
constexpr double frost_slowdown = 1.5;
constexpr double megu_bait_fuse = 50;
constexpr int giga_streak_seconds = 10;
constexpr int giga_trophy_kills = 11;

bool dead(const ZombieBody& zombie) {
    return at_most(zombie.hp, 0);
}

/// `height` is measured upward from the zombie's origin.
bool in_head_zone(ZombieKind kind, double height) {
    const std::optional<HeadZone>& zone = kind_info(kind).head;
    return zone && zone->contains(height);
}

void freeze(ZombieBody& zombie) {
    // A second freezing hit changes nothing. Without this check, each would divide the speed
    // again: 3, 2, 1.33.
    if (zombie.frozen) return;
    zombie.frozen = true;
    zombie.speedi /= frost_slowdown;
}

void count_hit(bool took_head) {
    earn_combat_xp(1);
    if (auto* player1 = find<obj_player>()) {
        player1->hits = saturating_sum(player1->hits, 1);
        if (took_head) ++player1->headshots;
    }
}

}  // namespace

// The order matters. The contact is recorded first, so that a bullet inside a zombie doesn't hurt
// it every frame; all damage follows; credit and pierce come last, because both read the final hp.
void obj_bullet::hit(obj_zombie& zombie) {
    if (!first_contact_with(zombie)) return;
    const Vec2 at = impact_on(zombie);
    const double bonus = damage_bonus_against(zombie);
    // Noted before `hit_head` can take the head, so that only the bullet that removes it counts as
    // a headshot.
    const bool had_head = !zombie.headless;

    zombie.hp -= bonus;
    if (kinds.has(BulletKind::freezer)) freeze(zombie);
    spray_blood(at);
    hit_head(zombie, at);
    if (shooter == Shooter::local_player) count_hit(had_head && zombie.headless);
    deal_damage(zombie, at, bonus);
    // `deal_damage` has already destroyed a bot's bullet, so no pierce is spent, and the kill
    // isn't credited here. A device's bullet is destroyed there too, but goes on to the credit
    // below.
    if (shooter == Shooter::bot) return;

    if (kinds.has(BulletKind::rocket)) set_direction(direction() + random_int(1, 5) * one_of({-1, 1}));
    if (is_giga()) create<obj_ridoriziraruvu_poof>(at);
    if (dead(zombie)) credit_kill(zombie);
    spend_pierce(zombie);
}

void obj_bullet::hit_head(obj_zombie& zombie, Vec2 at) const {
    if (!in_head_zone(zombie.type, zombie.y - at.y)) return;
    if (!zombie.headless) zombie.lose_head(at);
    // Every hit in the head zone costs this, even when the head is already gone. With the perk it
    // comes to 2 + 1 = 3, on top of the bullet's own damage.
    zombie.hp -= head_damage;
    const bool perk_counts = is_own() || zombie.type == ZombieKind::runner;
    if (perk_counts && scr_use_perk(Perk::headshot)) zombie.hp -= headshot_perk_damage;
}

void obj_bullet::hit_legs(obj_zombie& zombie, Vec2 at) const {
    // y grows downward, so a smaller y than the zombie's origin is above the legs.
    if (!legdamage || at.y < zombie.y) return;
    if (zombie.type != ZombieKind::civil || zombie.legless || zombie.uniikki) return;
    // Each pellet takes one point, so a `leghp` of 3 lasts until the third. The large negative
    // value then marks the legs as spent, even if the zombie is dead and doesn't become a crawler.
    if (above(--zombie.leghp, 0)) return;
    zombie.leghp = legs_gone;
    if (dead(zombie)) return;
    zombie.lose_legs();
    scr_player_talk_choose(snd_voice_crawler, remark_delay);
}

// --- Damage ---

void obj_bullet::deal_damage(obj_zombie& zombie, Vec2 at, double bonus) {
    // The bonus and the head damage have been taken by now, whoever fired. For `nobody` and
    // `other` nothing more is added.
    switch (shooter) {
        case Shooter::local_player:
            // The legs come before the gun's own damage here, so a pellet whose main damage kills
            // may still have taken them. A replayed hit deals that damage first, and a zombie
            // killed by it keeps its legs.
            hit_legs(zombie, at);
            apply_kinds(zombie, at);
            deal_local_damage(zombie, at, bonus);
            break;
        case Shooter::replayed:
            deal_replayed_damage(zombie, at, bonus);
            hit_legs(zombie, at);
            apply_kinds(zombie, at);
            break;
        case Shooter::device:
            zombie.hp -= device_damage;
            destroy();
            break;
        case Shooter::bot:
            zombie.hp -= scr_falloff_damage(wpn, damage, travel_distance);
            destroy();
            break;
        case Shooter::nobody:
        case Shooter::other: break;
    }
}

/// By the weapon that the gun holds now; if the gun is gone, by the one that was fired.
void obj_bullet::deal_local_damage(obj_zombie& zombie, Vec2 at, double bonus) const {
    const WeaponCode weapon = damage_from ? damage_from->weapon : WeaponCode{wpn.base(), mp_upgrade};
    zombie.hp -= scr_bullet_damage(weapon, travel_distance, bonus);
    if (weapon == WeaponCode{Weapon::crossbow, true}) explode_at(at);
}

/// A bullet that carries no damage to the peers, such as the Thompson's or a second pistol's, hurts as it
/// does locally.
void obj_bullet::deal_replayed_damage(obj_zombie& zombie, Vec2 at, double bonus) const {
    // Zero means that no damage was sent. The table's value then stands in, doubled for an
    // upgraded gun: 6 becomes 12. The bonus is added after falloff, so distance doesn't shrink it.
    const double carried = damage != 0 ? damage : weapon_info(wpn.base()).hit.damage * (mp_upgrade ? 2 : 1);
    zombie.hp -= scr_falloff_damage(wpn, carried, travel_distance) + bonus;
    // The perk is that of the shooter in slot `mp_id`, hence the roster. One fixed height serves
    // here instead of the head zone of the zombie's kind.
    if (roster()[mp_id].perk == Perk::headshot && at.y < zombie.y - remote_head_height)
        zombie.hp -= headshot_perk_damage;
}

void obj_bullet::apply_kinds(obj_zombie& zombie, Vec2 at) const {
    if (kinds.has(BulletKind::dragonbreath)) {
        zombie.in_flames = dragon_breath_fire;
        zombie.hp -= dragon_breath_damage;
    }
    if (kinds.has(BulletKind::megu)) {
        scr_sound_play(snd_megu_kill);
        // The hp is set, not lowered, so whatever the zombie had left, it's dead from here on.
        // Later steps of the same hit can only take it further down.
        zombie.hp = burst_hp;
        auto& bait = create<obj_meat>(at);
        bait.taken = true;
        bait.explode_in(megu_bait_fuse);
    }
    if (kinds.has(BulletKind::blade)) zombie.hp -= blade_damage;
}

// --- Credit ---

void obj_bullet::credit_kill(obj_zombie& zombie) const {
    credit_roster_kill(zombie, mp_id);
    // The roster's credit comes before the claim, so it is given even if the claim is refused.
    // Everything below needs the claim, which keeps several pellets in one body from each tallying
    // the kill.
    if (!zombie.claim_kill()) return;
    if (shooter == Shooter::local_player) {
        tally_kill();
        if (const auto* gun = find<obj_handgun>()) count_weapon_kill(gun->weapon.base());
    }
    if (is_giga()) count_giga_kill();
}

void obj_bullet::count_giga_kill() const {
    auto* counter = find<obj_level_counter>();
    // Only a kill that finds the timer at 0 starts it; further kills don't prolong it.
    if (counter && counter->giga_sec == 0) counter->giga_sec = giga_streak_seconds;
    // The count goes up for any shooter's giga kill, since the increment is evaluated first.
    // Ownership matters only for the trophy, from the eleventh kill on.
    if (++global().giga_kills >= giga_trophy_kills && is_own()) award_trophy(Trophy::ima_fire_lazorh);
}

/// The host decides the damage. A joiner only keeps its own score.
void obj_bullet::hit_look_alike(obj_ghost_zombie& zombie) {
    // The strike comes first in the condition, so that blood, fire and pierce apply to everyone's
    // bullets, and only the score depends on `my_bullet`. No hp is taken here; the check for death
    // below reads what the look-alike already holds.
    if (!strike_look_alike(zombie) || !my_bullet) return;
    count_hit(false);
    if (is_giga()) create<obj_ridoriziraruvu_poof>(impact_on(zombie));
    if (!dead(zombie) || !zombie.claim_kill()) return;
    tally_kill();
    if (is_giga()) count_giga_kill();
}

}  // namespace vyx
