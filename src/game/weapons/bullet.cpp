/*
 * Carries a bullet from the muzzle to its end. It leaves along the handgun's angle, and in its
 * first two frames set_up gives it a power-up, tells the peers and sets the flight speed, before
 * take_final_aim shows it and settles the local player's aim. From then on each step handles
 * pausing and travel, and drawing depends on the shooter and the kinds. On its end some kinds
 * explode, though a joiner's game shows only a ghost explosion for its own bullet.
 */
#include "game/weapons/bullet.hpp"

#include <algorithm>

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/pause.hpp"
#include "game/multiplayer/bullet_memory.hpp"
#include "game/multiplayer/ghost_shots.hpp"
#include "game/multiplayer/ghost_zombie.hpp"
#include "game/player/player.hpp"
#include "game/rounds/power_ups.hpp"
#include "game/rounds/zombie.hpp"
#include "game/weapons/customisation.hpp"
#include "game/weapons/explosives.hpp"
#include "game/weapons/flame.hpp"
#include "game/weapons/handgun.hpp"
#include "game/weapons/shot_announcement.hpp"

namespace vyx {

namespace {

constexpr double muzzle_speed = 15;
constexpr double widest_spread = 8;  ///< Degrees to either side, less one for each level of accuracy.
constexpr double split_angle = 10;
constexpr int power_up_bounces = 4;
constexpr double alien_damage_factor = 1.5;
constexpr double upgraded_giga_scale = 1.5;
// After a full record, at most 30 like bullets in a row travel as flags, and the next one sends
// its properties again.
constexpr int most_repeats = 30;
constexpr int largest_sent_count = 8;

/// A bullet of any kind but the alien one takes no power-up.
bool is_special(const BulletKinds& kinds) {
    using enum BulletKind;
    constexpr std::array special{blade, dragonbreath, rocket, raygun, crossbow, megu, freezer, splitting};
    return std::ranges::any_of(special, [&kinds](BulletKind kind) { return kinds.has(kind); });
}

bool same_to_peers(const BulletRecord& a, const BulletRecord& b) {
    // Damages that give the same text count as equal, even where the doubles differ.
    return a.kind == b.kind && to_text(a.damage) == to_text(b.damage) && a.pierce == b.pierce &&
           a.bounce == b.bounce && a.upgraded == b.upgraded && a.weapon == b.weapon;
}

wire::BulletProperties properties_of(const BulletRecord& record) {
    return {record.kind,   record.damage,   record.pierce,
            record.bounce, record.upgraded, record.weapon.number()};
}

}  // namespace

double muzzle_spread() {
    constexpr double most_anticlockwise = 5;
    constexpr double most_clockwise = 10;
    return random_spread(most_anticlockwise, most_clockwise);
}

void obj_bullet::on_create() {
    BulletBody::on_create();
    damage_from = find<obj_handgun>();
    // The handgun's angle is kept apart from the direction, because take_final_aim starts again
    // from it and drops the muzzle spread added below.
    if (damage_from) ori_dir = damage_from->image_angle;
    set_motion(ori_dir + muzzle_spread(), muzzle_speed * scr_delta_time());
    if (scr_use_perk(Perk::golden_bullets)) ++own_hp;
    setting_up.set(1);
    aiming.set(2);
    on_collision(&obj_bullet::hit);
    on_collision(&obj_bullet::hit_look_alike);
}

// --- The first two frames ---

void obj_bullet::set_up() {
    // Comes before announce_shot, so that the kind, damage and bounces gained here are part of
    // what the peers are told.
    if (shooter == Shooter::local_player && !is_special(kinds)) take_power_up();
    if (scr_use_perk(Perk::golden_bullets)) ++own_hp;
    if (is_news_to_peers(*this)) announce_shot();
    set_speed(flight_speed);
}

void obj_bullet::take_power_up() {
    switch (bullet_upgrade()) {
        case BulletUpgrade::dragon_breath: kinds.add(BulletKind::dragonbreath); break;
        case BulletUpgrade::freezing: kinds.add(BulletKind::freezer); break;
        case BulletUpgrade::bouncing: bounce_hp = power_up_bounces; break;
        case BulletUpgrade::splitting: split(); break;
        case BulletUpgrade::alien:
            kinds.add(BulletKind::alien);
            damage *= alien_damage_factor;
            break;
        case BulletUpgrade::none:
        case BulletUpgrade::explosive_casings:  // These work on the casings and the reload.
        case BulletUpgrade::reload_fire: break;
    }
}

void obj_bullet::split() {
    // Added before the kinds are copied to the twin: splitting is a special kind, so the twin
    // takes no power-up in its own set_up and does not split again.
    kinds.add(BulletKind::splitting);
    // Half the angle goes to each side: from a heading of 90 this bullet turns to 85 and the twin
    // below to 95.
    set_direction(direction() - split_angle / 2);

    auto& twin = create<obj_bullet>(position());
    twin.set_direction(direction() + split_angle);
    twin.shooter = shooter;
    twin.kinds = kinds;
    twin.damage = damage;
    twin.mp_upgrade = mp_upgrade;
    twin.damage_from = damage_from;
    if (damage_from) twin.ori_dir = damage_from->image_angle;
}

/// A bullet like its owner's last travels as a single flag. The rounds of devices come between a player's
/// own, so their damage keeps a record out of the memory.
void obj_bullet::announce_shot() {
    // Has to precede the record, which takes its damage from here.
    if (shooter == Shooter::device) damage = device_damage;
    BulletMemory& memory = announced_bullets(mp_id);
    BulletRecord record{kinds.main(), damage, own_hp, bounce_hp, mp_upgrade, wpn};
    wire::BulletShot message{.shot = shot_record(*this, {xstart, ystart}, direction())};

    if (same_to_peers(record, memory.last) && memory.repeats < most_repeats) {
        ++memory.repeats;
    } else {
        // The bullet itself is capped along with its record, so that it flies here with the counts
        // the peers receive: 12 becomes 8 in both. The memory holds capped counts too, so a bullet
        // that starts with 12 does not match it and is capped here again.
        record.pierce = own_hp = std::min(own_hp, largest_sent_count);
        record.bounce = bounce_hp = std::min(bounce_hp, largest_sent_count);
        message.properties = properties_of(record);
        if (is_worth_remembering(message.properties->damage)) memory.last = record;
        memory.repeats = 0;
    }
    announce(message);
    my_bullet = is_joiner();
}

void obj_bullet::take_final_aim() {
    visible = true;
    // Other shooters' bullets only become visible here and keep the direction they have.
    if (shooter != Shooter::local_player) return;
    const auto* gun = find<obj_handgun>();
    // An accuracy of 3 leaves 5 degrees to either side. Without a handgun the full 8 apply.
    const double spread = widest_spread - (gun ? scr_custom_weapons(gun->weapon, Track::accuracy) : 0);
    set_direction(ori_dir + random_spread(spread, spread));
    // The count stays at its highest value instead of overflowing.
    if (auto* player1 = find<obj_player>()) player1->shots = saturating_sum(player1->shots, 1);
}

// --- The flight ---

void obj_bullet::on_step() {
    // Zero is not remembered, because a pause sets the speed to zero itself. The last real speed
    // thus survives the pause and is restored after it.
    if (speed() != 0) last_speed = speed();
    const bool paused = scr_check_pause();
    set_speed(paused ? 0 : last_speed);
    // Adds up frame time, not length, and stands still during a pause.
    if (!paused) travel_distance += scr_delta_time();
    BulletBody::on_step();
}

void obj_bullet::on_draw() {
    const auto* gun = find<obj_handgun>();
    const bool gun_upgraded = gun && gun->weapon.upgraded_gun();
    if (shooter == Shooter::local_player || shooter == Shooter::replayed) {
        draw_players_bullet(gun_upgraded);
    } else {
        draw_tracer(Colour::yellow);
    }
    if (kinds.has(BulletKind::alien)) draw_giga(gun_upgraded ? upgraded_giga_scale : 1);
}

void obj_bullet::draw_players_bullet(bool gun_upgraded) {
    // A bolt or a rocket is drawn alone: the return skips the streaks and tracers below.
    if (kinds.has(BulletKind::crossbow)) return draw_bolt();
    if (kinds.has(BulletKind::rocket)) return draw_rocket();

    if (kinds.has(BulletKind::alien)) {
        const double scale = gun_upgraded ? upgraded_giga_scale : 1;
        draw_streak(spr_giga_bullet, {.xscale = scale, .yscale = scale, .angle = direction()}, 0.5, 0.8);
    } else {
        draw_tracer(Colour::yellow);
    }

    const bool local = shooter == Shooter::local_player;
    // A replayed bullet goes by the upgrade it carries, since the handgun found here says nothing
    // about a peer's gun.
    if (local ? is_own() && gun_upgraded : !is_own() && mp_upgrade) draw_tracer(Colour::maroon);
    if (kinds.has(BulletKind::blade)) draw_blade();
    if (local && (kinds.has(BulletKind::raygun) || kinds.has(BulletKind::megu))) draw_tracer(Colour::blue);
}

// --- The end ---

void obj_bullet::on_destroy() {
    const bool rocket = kinds.has(BulletKind::rocket);
    if (rocket && mp_upgrade) light_floor_fire(position());
    // A rocket always explodes, a crossbow bolt only when upgraded. An upgraded rocket has also
    // lit the floor by now.
    if (rocket || (kinds.has(BulletKind::crossbow) && mp_upgrade)) explode();
}

void obj_bullet::explode() const {
    // A joiner makes no real blast, and for a bullet that is not its own it makes nothing at all.
    if (is_joiner()) {
        if (is_own()) create<obj_ghost_xplosion>(position());
        return;
    }
    auto& blast = explode_at(position());
    blast.mp_id = mp_id;
    blast.shooter = Shooter::local_player;
    blast.rocket = true;
    start_blast_check();
}

}  // namespace vyx
