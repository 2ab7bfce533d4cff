/*
 * Aims, fires and reloads a bot's gun with no trigger to pull: the bot's scr_check_enemy() sets
 * the enemy and whether to shoot, and each step acts on that. A shot or a reload starts an
 * animation and clears canshoot. When the animation ends, the current sprite decides whether a
 * shell is loaded, the magazine filled or the gun made ready again. An empty magazine is what
 * starts a reload, so code that wants one just sets the rounds to 0.
 */
#include "game/allies/bot_weapon.hpp"

#include "assets/sounds.hpp"
#include "engine/engine.hpp"
#include "game/allies/ally_shots.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/core/haptics.hpp"
#include "game/core/sound.hpp"
#include "game/player/player.hpp"
#include "game/weapons/bullet.hpp"
#include "game/weapons/casings.hpp"

namespace vyx {
namespace {

constexpr double lupara_reload_speed = 0.5;
constexpr Vec2 aim_point{0, -2};  ///< From the enemy's position.

}  // namespace

void obj_bot_weapon::on_create() {
    Gun::on_create();
    bul[weapon] = magazine_of(weapon);
}

void obj_bot_weapon::take(Weapon new_weapon, int rounds) {
    // The weapon must change first, because the rounds are stored per weapon. Taken with 0 rounds,
    // as from a wall buy, it begins to reload in the next step outside a question.
    weapon = new_weapon;
    sprite_index = info().sprite;
    bul[weapon] = rounds;
}

void obj_bot_weapon::on_step() {
    hold_animation(global().ask_question);
    work_pump();
    if (global().ask_question) return;
    if (bul[weapon] == 0) reloading.set(1);
    aim_and_fire();
}

void obj_bot_weapon::work_pump() {
    if (!take_pump_click()) return;
    eject_casing(position(), Casing::shotgun);
    scr_sound_play(snd_shotgun_reload);
}

// Firing

void obj_bot_weapon::aim_and_fire() {
    if (!shoot || !enemy) {
        image_angle = level_angle(facing());
        return;
    }
    const double on_target = direction_between(position(), enemy->position() + aim_point);
    image_angle = on_target;
    limit_aim_to_facing();
    // If limit_aim_to_facing() had to alter the angle, it no longer equals on_target and the gun
    // holds its fire. The exact comparison works because an angle within the limits is the very
    // value assigned above.
    if (visible && image_angle == on_target && enemy.get() != find<obj_player>()) scr_ai_shoot();
}

void obj_bot_weapon::scr_ai_shoot() {
    if (!canshoot || bul[weapon] == 0) return;
    const Shot shot = bot_shot(weapon.base());
    launch(shot);
    scr_sound_play_3D(*this, shot.sound);
    if (shot.projectile == Projectile::blade_and_pellets) {
        scr_sound_play_3D(*this, snd_shotgun);
        scr_vibration(shot.haptic);
    }
    spend_rounds(shot);
    image_index = shot.first_frame;
    image_speed = scr_delta_ext(shot.speed);
    // Tells misfired(), when the animation ends, that this one belonged to a real shot.
    ammo_shot = true;
    canshoot = false;
}

void obj_bot_weapon::prepare_bullet(obj_bullet& bullet, const Shot& /*shot*/) {
    bullet.shooter = Shooter::bot;
}

void obj_bot_weapon::prepare_burst_bullet(obj_bullet& bullet) {
    bullet.shooter = Shooter::bot;
}

// Reloading

/// In every frame in which the magazine is empty, so the sound repeats for as long as the reload lasts.
void obj_bot_weapon::keep_reloading() {
    const Reload& row = info().reload;
    // A weapon without a reload sprite stops here, and its magazine stays empty.
    if (bul[weapon] != 0 || row.sprite == SpriteId::none) return;
    sprite_index = row.sprite;
    image_speed = scr_delta_ext(weapon == Weapon::lupara ? lupara_reload_speed : row.speed);
    reload = true;
    canshoot = false;
    if (row.sound != SoundId::none && !sound_playing(row.sound)) scr_sound_play_3D(*this, row.sound);
}

void obj_bot_weapon::on_animation_end() {
    // Tested first, so that such a reload adds one round per pass instead of filling the magazine
    // at once.
    if (is_shell_by_shell_reload(sprite_index)) {
        load_shell();
    } else if (showing_reload()) {
        bul[weapon] = magazine_of(weapon);
        finish_reload();
    } else {
        if (misfired()) {
            trace("AI DIDN'T SHOOT!?");
            // An empty magazine makes the next step start a reload.
            bul[weapon] = 0;
        }
        make_ready();
    }
    ammo_shot = false;
}

void obj_bot_weapon::load_shell() {
    const Reload& row = info().reload;
    const bool lever_action = row.resume_frame > 0;
    scr_sound_play_3D(*this, lever_action ? snd_lever_load : snd_shotgun_reload);
    // One round per finished pass: from 0, a magazine of 6 takes six passes. A lever action goes
    // back to its resume frame between them, which skips the opening of the animation.
    if (++bul[weapon] >= magazine_of(weapon)) {
        finish_reload();
    } else if (lever_action) {
        image_index = row.resume_frame;
    } else {
        image_speed = row.speed;  // Unlike the first pass, not scaled to the frame rate.
    }
}

/// A firing animation has played without using a round: the weapon changed under it, and is loaded afresh.
bool obj_bot_weapon::misfired() const {
    const bool pump_action = weapon == Weapon::shotgun || weapon == Weapon::spas;
    // A shot would have left the magazine at least one round short, so a full one shows that none
    // was fired.
    if (pump_action && bul[weapon] == magazine_of(weapon)) return true;
    return !ammo_shot && (pump_action || weapon == Weapon::rpk || weapon == Weapon::pistol);
}

}  // namespace vyx
