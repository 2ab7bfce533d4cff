/*
 * Aims, fires and draws placed turrets. GunDevice holds the shared behaviour and leaves the choice
 * of model and the test for a clear shot to TurretBody. The step and the fire clock work side by
 * side: each step track turns the barrel and sets shoot, while tick reads shoot at its own pace,
 * advances the barrel's animation and launches a shot on the firing frame. bullets links the two,
 * since tick uses them up and the next step wears out an empty turret.
 */
#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/falling.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/pause.hpp"
#include "game/core/sound.hpp"
#include "game/multiplayer/announce.hpp"
#include "game/multiplayer/ghost_zombie.hpp"
#include "game/rounds/zombie.hpp"
#include "game/weapons/bullet.hpp"
#include "game/world/blocks.hpp"
#include "game/world/device.hpp"
#include "game/world/jump_pad.hpp"
#include "wire/messages.hpp"

namespace vyx {
namespace {

constexpr GunModel gun_turret{
    .sprite = spr_turret1, .shown_level = 1, .rounds = 250, .shooting_speed = 3, .sound = snd_heavy_shot};
constexpr GunModel plasma_turret{.sprite = spr_turret3,
                                 .shown_level = 2,
                                 .rounds = 500,
                                 .shooting_speed = 1,
                                 .sound = snd_energy_shot,
                                 .plasma = true};
constexpr GunModel rocket_turret{.sprite = spr_turret4,
                                 .shown_level = 3,
                                 .rounds = 50,
                                 .shooting_speed = 10,
                                 .sound = snd_rpg_shot,
                                 .rocket = true};

constexpr int base_frame = 0;
constexpr double sight_height = 16;
constexpr double barrel_height = 10;
constexpr double angle_v = 10;  ///< Within this many degrees the aim snaps onto the target.
constexpr double rocket_damage = 3;

}  // namespace

void GunDevice::on_create() {
    PlacedDevice::on_create();
    fire_clock.set(model().first_tick);
}

bool GunDevice::check_ammunition() {
    // The kind of turret is assigned after create returns, so its sprite and rounds are loaded on
    // the first check instead. The exchange sets the flag at the same time, so a turret is never
    // refilled here.
    if (!std::exchange(installed, true)) {
        sprite_index = model().sprite;
        bullets = model().rounds;
    }
    if (bullets > 0) return true;
    scr_sound_play(snd_explosion);
    wear_out();
    return false;
}

bool GunDevice::fits_here() const {
    return place_free(x, y) && !on_line<obj_jumper>({x, y - 32}, {x, y + 64});
}

const ZombieBody* GunDevice::track() {
    // Ghost zombies come first whatever the distance; the local ones are searched only when there
    // is no ghost.
    const ZombieBody* enemy = nearest<obj_ghost_zombie>(position());
    if (!enemy) enemy = nearest<obj_zombie>(position());
    // shoot still holds the last step's answer here, so the animation goes back to rest one step
    // after the target is lost.
    if (!shoot || !enemy) shoot_image = resting;
    shoot = enemy && distance_to(*enemy) < range && has_clear_shot(*enemy);
    // The barrel follows the nearest enemy even when it is out of range or behind a wall; only
    // shoot depends on those.
    if (enemy) turn_towards(enemy->position());
    return enemy;
}

void GunDevice::turn_towards(Vec2 target) {
    const double wanted = direction_between({x, y - sight_height}, target);
    const double turn = turn_between(turret_angle, wanted);
    // Each step covers half of the remaining angle. From 40 degrees off, 20, 10 and then 5 remain,
    // and the next step snaps onto the target because 5 is below 10.
    turret_angle = std::abs(turn) < angle_v ? wanted : turret_angle + turn / 2;
    // The barrel is rotated, so without the flip it would be upside down when aiming left.
    yscale = target.x < x ? -1 : 1;
}

void GunDevice::tick() {
    // The clock is set again before the early returns; otherwise a pause or a carry would stop the
    // turret for good.
    fire_clock.set(scaled_frames(model().shooting_speed));
    if (scr_check_pause() || moving || bullets <= 0) return;
    // Each tick advances one image, and a round leaves only on the firing one. shooting_speed is
    // therefore the wait between images, not between shots.
    if (shoot) shoot_image = shoot_image == recoiling ? resting : shoot_image + 1;
    if (shoot_image != firing) return;
    --bullets;
    scr_sound_play_3D(*this, model().sound);
    fire();
}

void GunDevice::launch_shot() const {
    auto& bullet = create<obj_bullet>(x, model().rocket ? y : y - barrel_height);
    bullet.shooter = Shooter::device;
    bullet.set_direction(turret_angle);
    if (model().plasma) bullet.kinds.add(BulletKind::alien);
    // What follows is for rockets only; other shots keep the bullet's own sprite and damage.
    if (!model().rocket) return;
    bullet.kinds.add(BulletKind::rocket);
    bullet.sprite_index = spr_rocket;
    bullet.damage = rocket_damage;
}

std::string GunDevice::label() const {
    return fmt::format("lvl {}#{}", model().shown_level, bullets);
}

void GunDevice::on_draw() {
    if (moving) {
        draw_carried(base_frame);
        draw_carried(resting);
        return;
    }
    draw_sprite(sprite_index, base_frame, x, y, {.xscale = body_mirrored() ? -1.0 : 1.0});
    draw_sprite(sprite_index, shoot_image, x, y, {.yscale = yscale, .angle = turret_angle});
    draw_label();
}

void TurretBody::on_step() {
    // Has to come first: it loads the rounds on the first step, and after a false the turret has
    // worn out and must not be moved or aimed.
    if (!check_ammunition()) return;
    if (moving) return carry(usual_hold);
    settle(scr_delta_ext(fall_pull));
    track();
}

const GunModel& TurretBody::model() const {
    // A kind that is neither gun nor rocket is treated as plasma.
    return my_lvl == TurretKind::gun      ? gun_turret
           : my_lvl == TurretKind::rocket ? rocket_turret
                                          : plasma_turret;
}

bool TurretBody::has_clear_shot(const ZombieBody& zombie) const {
    return !on_line<obj_solid>(position(), zombie.position()) &&
           !on_line<obj_player_block>(position(), zombie.position());
}

void TurretBody::announce_state(bool exists) const {
    announce(wire::TurretSync{.device = {mp_id, mp_slot, exists},
                              .level = static_cast<int>(my_lvl),
                              .moving = moving,
                              .bullets = bullets,
                              .x = x,
                              .y = y});
}

}  // namespace vyx
