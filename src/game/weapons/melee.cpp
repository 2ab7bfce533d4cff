// The katana and the chainsaw of a player's gun: how they move, sound and look, and what their cuts do.

#include <utility>

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/globals.hpp"
#include "game/core/particles.hpp"
#include "game/core/profile.hpp"
#include "game/core/rank.hpp"
#include "game/core/sound.hpp"
#include "game/player/local_player.hpp"
#include "game/rounds/blood.hpp"
#include "game/rounds/zombie.hpp"
#include "game/weapons/damage.hpp"
#include "game/weapons/player_gun.hpp"
#include "game/world/blocks.hpp"

namespace vyx {

namespace {

constexpr double saw_speed = 1;
constexpr int blood_per_cut = 5;
constexpr double skill_divisor = 30;  ///< Of the melee skill, for what it adds to a frame of a cut.

}  // namespace

// --- The katana ---

void PlayerGun::swing_katana(double speed) {
    scr_gunsound(snd_katana_swing);
    sprite_index = spr_hit_axe;
    image_speed = speed;
    melee_attack = true;
}

void PlayerGun::end_swing() {
    // Only a swing that drew blood has used up its first contact; one that missed still has it.
    if (sprite_index == spr_katana_bloody) melee_canhit = true;
    sprite_index = spr_hit_axe;
    melee_attack = false;
    stop_animation();
}

// --- The chainsaw ---

SpriteId PlayerGun::saw_sprite() const {
    // The upgrade is tested first, so an upgraded saw never shows blood.
    if (weapon.upgraded()) return spr_chainsaw_upgrade;
    return bloody ? spr_saw_bloody : spr_saw;
}

bool PlayerGun::sawing() const {
    // Drawing the katana leaves `weapon` as it was, so only the sprite tells which of the two is
    // at work.
    return weapon.base() == Weapon::chainsaw && !is_katana_sprite(sprite_index);
}

void PlayerGun::start_sawing() {
    sprite_index = saw_sprite();
    melee_attack = true;
}

void PlayerGun::run_chainsaw() {
    if (!sawing() || !holder || holder->down()) {
        saw.silence();
        return;
    }
    // With another sprite in hand, such as a throw, the sounds are left as they are.
    if (!is_chainsaw_sprite(sprite_index)) return;

    if (melee_attack) {
        saw.cut();
        image_speed = saw_speed;
        scr_vibration(Haptic::chainsaw);
    } else if (!idle() || saw.roaring()) {
        saw.wind_down();
        stop_animation();
    } else {
        saw.idle();
    }
}

// --- Cuts ---

void PlayerGun::cut(obj_zombie& zombie) {
    if (!cut_reaches(zombie)) return;
    // A zombie with 1.2 hp and no bonus loses 0.5 on first contact. If the frame's contact then
    // takes 0.3, 0.4 is left, which rounds to 0 and counts as dead.
    if (show_cut(zombie)) zombie.hp -= melee::first_contact_damage + first_cut_bonus(zombie);
    on_contact();
    zombie.hp -= contact_damage(zombie);
    // The claim comes last, so it is made only once the hp is gone, and a refused claim pays
    // nothing.
    if (round_even(zombie.hp) <= 0 && zombie.claim_kill()) count_melee_kill(zombie);
}

double PlayerGun::first_cut_bonus(const obj_zombie& zombie) const {
    return damage_bonus_against(zombie);
}

void PlayerGun::count_melee_kill(obj_zombie& zombie) {
    // A challenge withholds only the experience; the kill, the cash and the hook still follow.
    if (!in_challenge()) scr_get_xp(melee::kill_xp);
    count_kill();
    if (LocalPlayer* holder = player()) holder->earn(melee::kill_money);
    on_melee_kill(zombie);
}

bool PlayerGun::cut_reaches(const Entity& victim) const {
    return melee_attack && !global().ask_question && !on_line<obj_solid>(position(), victim.position());
}

bool PlayerGun::show_cut(const Entity& victim) {
    if (sprite_index == spr_hit_axe) sprite_index = spr_katana_bloody;
    // Reads and clears the flag at once, so later frames of the same swing return false.
    const bool first_contact = std::exchange(melee_canhit, false);
    if (first_contact) {
        scr_sound_play(snd_melee_hit);
        spray_cut(victim, -45, -35);
    }
    // A saw's first contact gets both sprays: the slanted one above and this one, within 5 degrees
    // of straight away from the gun.
    if (sawing()) {
        bloody = true;
        spray_cut(victim, -5, 5);
    }
    return first_contact;
}

double PlayerGun::skill_cut_damage() const {
    // A skill of 15 adds 15 / 30 = 0.5 to each frame; without a holder nothing is added.
    return player() ? player()->skills.melee_fighter / skill_divisor : 0;
}

void PlayerGun::spray_cut(const Entity& victim, double min_turn, double max_turn) const {
    const double away = direction_between(position(), victim.position());
    burst_blood(victim.position(), away + min_turn, away + max_turn, blood_per_cut);
    // The setting governs only this droplet; the burst above comes either way.
    if (global().bloodandgore) throw_droplet(position(), image_angle);
}

}  // namespace vyx
