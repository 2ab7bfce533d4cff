/*
 * Turns a shot into projectiles and keeps the animation that serves as the gun's state. A derived
 * gun calls launch, which gives its bullets to a prepare hook for the owner to sign and leaves the
 * magazine to the caller. The later rounds of a burst come from an alarm instead, which fires,
 * sounds and pays for them and borrows the animation speed until the burst ends.
 */
#include "game/weapons/gun.hpp"

#include <utility>

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/depths.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/sound.hpp"
#include "game/player/ally.hpp"
#include "game/weapons/bullet.hpp"
#include "game/weapons/explosives.hpp"
#include "game/weapons/flame.hpp"

namespace vyx {

namespace {

constexpr int pellet_count = 3;
constexpr double pellet_fan = 10;  ///< Degrees.
constexpr double flame_speed_at_muzzle = 13;
constexpr double pump_frame = 5;
constexpr double burst_animation_speed = 1.005;
constexpr double frames_between_burst_rounds = 2;
constexpr double burst_round_damage = 1;

}  // namespace

void Gun::on_create() {
    depth = depths::ally_gun;
    sprite_index = info().sprite;
    stop_animation();
}

void Gun::on_draw() {
    draw_gun(pose(), holder ? holder->outfit.sleeves : Sleeves{}, image_xscale, image_alpha);
}

GunPose Gun::pose() const {
    return {.sprite = scr_upgrade_init(sprite_index, weapon),
            .frame = image_index,
            .at = position(),
            .angle = image_angle,
            .yscale = image_yscale,
            .visible = visible};
}

void Gun::limit_aim_to_facing() {
    if (facing() == Side::left) {
        image_angle = std::clamp(image_angle, 90.0, 270.0);
    } else if (image_angle > 90 && image_angle < 180) {
        // Facing right, the allowed half wraps through 0, so one clamp cannot express it. An aim
        // of 120 becomes 90, and one of 200 becomes 270.
        image_angle = 90;
    } else if (image_angle > 180 && image_angle < 270) {
        image_angle = 270;
    }
}

// --- Animation ---

void Gun::stop_animation() {
    image_index = 0;
    image_speed = 0;
}

void Gun::make_ready() {
    stop_animation();
    canshoot = true;
    canclick = true;
    reload = false;
}

void Gun::finish_reload() {
    sprite_index = info().sprite;
    make_ready();
}

bool Gun::showing_reload() const {
    return sprite_index == info().reload.sprite || sprite_index == spr_dual_handgun_reload;
}

void Gun::hold_animation(bool paused) {
    if (paused) {
        // This runs in every paused step. Without the idle test the second one would overwrite the
        // parked speed with 0, and the animation would not resume.
        if (!idle()) last_speed = std::exchange(image_speed, 0);
        return;
    }
    if (idle()) image_speed = last_speed;
    last_speed = 0;
}

bool Gun::take_pump_click() {
    if (weapon.base() != Weapon::shotgun || is_katana_sprite(sprite_index)) return false;
    // The frame is tested first, so `canclick` is spent only once the pump has got that far. It
    // then stays spent until make_ready.
    return at_least(image_index, pump_frame) && std::exchange(canclick, false);
}

// --- Shots ---

obj_bullet* Gun::launch(const Shot& shot) {
    obj_bullet* last = nullptr;
    switch (shot.projectile) {
        case Projectile::none: break;
        case Projectile::bullet: last = &fire_bullet(shot, false); break;
        case Projectile::pellets: last = &fire_pellets(shot); break;
        case Projectile::blade_and_pellets: last = &fire_blade_and_pellets(shot); break;
        case Projectile::launcher_round: fire_launcher_round(); break;
        case Projectile::flame: spray_flame(flame_speed_at_muzzle); break;
    }
    if (shot.casing != Casing::none) eject(shot.casing);
    if (shot.burst > 0) {
        // The count includes the round launched just now. A burst of 3 sends two more: the first
        // leaves 2 and sets the alarm again, the second leaves 1 and ends it.
        burst = shot.burst;
        next_burst_round.set(1);
    }
    return last;
}

void Gun::spend_rounds(const Shot& shot) {
    bul[weapon] = std::max(0, bul[weapon] - shot.rounds);
}

obj_bullet& Gun::make_bullet(Vec2 at, double heading) {
    auto& bullet = create<obj_bullet>(at);
    bullet.set_direction(heading);
    bullet.ori_dir = image_angle;
    return bullet;
}

obj_bullet& Gun::fire_bullet(const Shot& shot, bool pellet) {
    auto& bullet =
        make_bullet({x, y + shot.muzzle_drop}, image_angle + (pellet ? random_real(pellet_fan) : 0));
    bullet.kinds.add(shot.kind);
    bullet.wpn = weapon.base();
    bullet.mp_upgrade = weapon.upgraded();
    bullet.damage = shot.damage;
    bullet.own_hp = shot.pierce.value_or(bullet.own_hp);
    bullet.bounce_hp = shot.bounces;
    bullet.legdamage = pellet;
    // The hook comes last, so it sees the finished bullet and can overrule any of these values.
    prepare_bullet(bullet, shot);
    return bullet;
}

obj_bullet& Gun::fire_pellets(const Shot& shot) {
    for (int i = 1; i < pellet_count; ++i) fire_bullet(shot, true);
    return fire_bullet(shot, true);
}

/// The shot's kind and pierce are the blade's. Its damage is the pellets', each of which may carry 1 more.
obj_bullet& Gun::fire_blade_and_pellets(const Shot& shot) {
    for (int i = 0; i < pellet_count; ++i)
        fire_bullet({.projectile = shot.projectile, .damage = shot.damage + random_int(0, 1)}, true);
    return fire_bullet({.kind = shot.kind, .pierce = shot.pierce}, false);
}

void Gun::fire_launcher_round() {
    auto& round = create<obj_grenade2>(position());
    round.set_motion(image_angle, launcher_round_speed);
    round.shooter = Shooter::local_player;
    round.mp_upgrade = weapon.upgraded();
    round.image_index = weapon.upgraded() ? 1 : 0;
}

obj_flame& Gun::spray_flame(double flame_speed) {
    auto& flame = create<obj_flame>(position());
    flame.set_motion(image_angle, flame_speed);
    flame.burn_for(shot_flame_life);
    flame.mp_upgrade = weapon.upgraded();
    if (weapon.upgraded()) flame.upgrade_soon();
    return flame;
}

// --- Bursts ---

void Gun::fire_burst_round() {
    // Only the first later round saves the speed; the next would save the burst's own. If the
    // animation is parked by a pause, the speed to go back to is the parked one.
    if (!speed_after_burst) speed_after_burst = idle() ? last_speed : image_speed;
    image_index = 0;
    image_speed = burst_animation_speed * scr_delta_time();
    scr_gunsound(snd_smg_shot);

    auto& bullet = make_bullet(position(), image_angle);
    bullet.damage = burst_round_damage;
    prepare_burst_bullet(bullet);
    pay_for_burst_round();

    if (--burst > 1) {
        next_burst_round.set(scaled_frames(frames_between_burst_rounds));
        return;
    }
    image_speed = *std::exchange(speed_after_burst, std::nullopt);
    on_burst_end();
}

/// The round has left already, so an empty magazine only ends the burst. The Pistol's come free.
void Gun::pay_for_burst_round() {
    if (weapon.base() != Weapon::famas && weapon.base() != Weapon::murphy) return;
    if (bul[weapon] > 0) {
        --bul[weapon];
        eject(Casing::bullet);
    } else {
        // fire_burst_round then counts on from 0 to -1, which is not above 1, and ends the burst
        // in the usual way.
        burst = 0;
    }
}

// This restores no speed and calls no on_burst_end, so the caller has to settle the animation.
// Forgetting the saved speed matters, as the next burst would otherwise return to an old one.
void Gun::cancel_burst() {
    next_burst_round.cancel();
    speed_after_burst.reset();
}

}  // namespace vyx
