// Player 1's trigger: from the input to the shot, and on to the readiness for the next.

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/core/sound.hpp"
#include "game/player/local_player.hpp"
#include "game/player/touch_controls.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/weapons/bullet.hpp"
#include "game/weapons/casings.hpp"
#include "game/weapons/customisation.hpp"
#include "game/weapons/damage.hpp"
#include "game/weapons/handgun.hpp"

namespace vyx {

namespace {

constexpr double katana_speed = 0.9;
constexpr double recoil = 1.6;
constexpr double upgraded_recoil = 3.6;
constexpr double megu_flash = 0.4;

bool aim_stick_fires() {
    const auto* stick = find<obj_virtual_tatti>();
    return stick && stick->visible && stick->mouse_in_tatti && stick->cannshoot && stick->player_is_shooting;
}

}  // namespace

bool obj_handgun::trigger_held() const {
    if (!holder_can_fire() || reload) return false;
    if (global().platform == Platform::touch) return aim_stick_fires();
    if (throwing()) return false;
    return on_gamepad() ? pad_fire_held(player1_pad()) : mouse_held();
}

void obj_handgun::pull_trigger() {
    if (!katana_out()) {
        if (canshoot) fire();
    } else if (image_index == 0) {
        swing_katana(scr_delta_ext(quickened(katana_speed)));
        scr_vibration(Haptic::swing);
    }
}

void obj_handgun::fire() {
    player()->shake_angle = image_angle;
    if (weapon == Weapon::chainsaw) {
        bul[weapon] = 1;
        start_sawing();
    }
    if (bul[weapon] == 0) return;

    const Shot shot = next_shot();
    launch(shot);
    sound_shot(shot);
    spend_rounds(shot);
    canshoot = shot.projectile == Projectile::flame;
    animate_shot(shot);
    if (shot.kind == BulletKind::megu) scr_flash(Colour::white, megu_flash);
    if (shot.shake != 0) player()->shake = shot.shake * (weapon.upgraded() ? upgraded_recoil : recoil);
}

/// The table's shot, as customisation and the gun's state change it.
Shot obj_handgun::next_shot() const {
    Shot shot = shot_of(weapon);
    if (shot.projectile == Projectile::pellets)
        *shot.pierce += scr_custom_weapons(weapon.base(), Track::accuracy);
    if (weapon.base() == Weapon::rifle) shot.speed += rifle_speed;
    if (shot.kind == BulletKind::rocket && (!idle() || image_index != 0)) {
        shot.projectile = Projectile::none;
        shot.speed = 0;
    }
    return shot;
}

void obj_handgun::sound_shot(const Shot& shot) const {
    const bool jet = shot.projectile == Projectile::flame;
    if (shot.sound != SoundId::none && !(jet && sound_playing(shot.sound))) {
        scr_gunsound(shot.sound);
        scr_vibration(shot.haptic);
    }
    if (jet && showing_reload()) stop_sound(shot.sound);
    if (shot.projectile == Projectile::blade_and_pellets) scr_gunsound(snd_shotgun);
}

/// The length of the firing animation is the rate of fire. After a magazine's last round nothing re-arms
/// the gun but its reload.
void obj_handgun::animate_shot(const Shot& shot) {
    if (shot.speed == 0) return;
    if (shot.first_frame > 0) image_index = shot.first_frame;
    if (bul[weapon] == 0) {
        image_speed = shot.burst > 0 ? scr_delta_ext(shot.speed) : shot.speed;
        return;
    }
    const int level = scr_custom_weapons(weapon.base(), Track::shooting_speed);
    const double speed = quickened(shot.speed + level * shot.rate_step);
    image_speed = scr_delta_ext(speed);
    rearming.set(scaled_frames(image_number() / speed));
}

/// With adrenaline and skill. No animation gets shorter than two frames.
double obj_handgun::quickened(double speed) const {
    return std::min(speed + handling_bonus(player()), image_number() / 2.0);
}

void obj_handgun::fire_second_uzi_round() {
    if (weapon != Weapon::uzi || bul[weapon] == 0 || idle()) return;
    if (!about(rearming.remaining(), scaled_frames(image_number() / image_speed / 2))) return;
    launch(info().shot);
    spend_rounds(info().shot);
}

void obj_handgun::on_burst_end() {
    rearming.set(idle() ? 0 : image_number() / image_speed);
}

void obj_handgun::rearm() {
    canshoot = true;
    canclick = true;
    const bool firing = sprite_index == info().sprite || sprite_index == spr_rpg_empty;
    const bool midway = image_index != 0 && round_even(image_index) != image_number() - 1;
    if (!firing || (idle() && !midway)) return;
    stop_animation();
    if (weapon.base() == Weapon::rpg) load_rocket();
}

/// Adds what the bullet carries to the peers. Bolts, and the pellets beside a blade, are never doubled.
void obj_handgun::prepare_bullet(obj_bullet& bullet, const Shot& shot) {
    PlayerGun::prepare_bullet(bullet, shot);
    if (shot.damage == 0) return;
    bullet.damage += scr_bullet_damage_ghost(weapon.base());
    const bool doubles =
        shot.kind != BulletKind::crossbow && shot.projectile != Projectile::blade_and_pellets;
    if (weapon.upgraded() && doubles) bullet.damage *= 2;
}

void obj_handgun::eject(Casing casing) {
    eject_casing(position(), casing, weapon != Weapon::raygun);
}

}  // namespace vyx
