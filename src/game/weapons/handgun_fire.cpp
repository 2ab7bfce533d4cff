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

constexpr double recoil_gain = 1.6;
constexpr double upgraded_recoil_gain = 3.6;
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

/// Player 1's view shakes along the aim of every pull, even one with an empty magazine.
void obj_handgun::begin_pull() {
    player()->shake_angle = image_angle;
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

/// Player 1's shots are heard by the peers, with a pitch that varies.
void obj_handgun::play_shot_sound(SoundId sound) const {
    scr_gunsound(sound);
}

/// Only player 1's pad shakes.
void obj_handgun::vibrate(Haptic haptic) const {
    scr_vibration(haptic);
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

/// The kick grows with the upgrade, and the MeGu flashes the screen.
void obj_handgun::recoil(const Shot& shot) const {
    if (shot.kind == BulletKind::megu) scr_flash(Colour::white, megu_flash);
    if (shot.shake != 0)
        player()->shake = shot.shake * (weapon.upgraded() ? upgraded_recoil_gain : recoil_gain);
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
