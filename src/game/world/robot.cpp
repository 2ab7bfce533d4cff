/*
 * Moves the robot in two stages. Each step settles its fall, writes a wish into `dir` from the
 * places of player and enemy, and walks by `real_dir`; an alarm copies the one into the other
 * every ten frames. The delay keeps it from changing its mind at every step. While it is carried,
 * none of this runs and it only follows the player.
 */
#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/falling.hpp"
#include "game/core/frame_time.hpp"
#include "game/player/player.hpp"
#include "game/rounds/zombie_body.hpp"
#include "game/world/blocks.hpp"
#include "game/world/jump_pad.hpp"
#include "game/world/own_devices.hpp"

namespace vyx {
namespace {

constexpr GunModel security_bot{.sprite = spr_robot,
                                .shown_level = 1,
                                .rounds = 200,
                                .shooting_speed = 2,
                                .first_tick = 2,
                                .sound = snd_heavy_shot};
constexpr GunModel plasma_bot{.sprite = spr_plasma_robot,
                              .shown_level = 2,
                              .rounds = 300,
                              .shooting_speed = 1,
                              .first_tick = 2,
                              .sound = snd_energy_shot,
                              .plasma = true};

constexpr Vec2 robot_hold{15, -2};
constexpr double walk_speed = 2;
constexpr double jump_speed = 6;
constexpr double leash = 320;  ///< Halved while it has nothing to shoot at.
constexpr double standoff = 32;
constexpr double same_floor = 16;
constexpr double sampling_period = 10;
constexpr double right_strip = 150;

/// Zombies in the strips at the room's ends are left alone.
bool in_play_area(const ZombieBody& zombie) {
    return zombie.x > edge_strip && zombie.x < room().width - right_strip;
}

}  // namespace

void obj_robot::on_create() {
    GunDevice::on_create();
    myrandom = random_real(30);
    sampling.set(sampling_period / 2);
    on_collision<obj_player>(&obj_robot::meet_player);
    on_collision(&obj_robot::crowd_out<obj_turret>);
    on_collision(&obj_robot::crowd_out<obj_barricade>);
    on_collision(&obj_robot::crowd_out<obj_robot>);
    on_collision(&obj_robot::meet_pad);
}

const GunModel& obj_robot::model() const {
    return plasma ? plasma_bot : security_bot;
}

bool obj_robot::has_clear_shot(const ZombieBody& zombie) const {
    return !on_line<obj_solid>(position(), zombie.position()) && in_play_area(zombie);
}

void obj_robot::on_step() {
    if (global().ask_question || !check_ammunition()) return;
    // Speed and wish are cleared in hand, so that it does not go on with an old fall when put
    // down.
    if (moving) {
        v_speed = 0;
        dir = Side::none;
        return carry(robot_hold);
    }
    // Taken before the fall moves it, and used again by `walk`, which may jump only from the
    // ground.
    const bool on_ground = !place_free(x, y + 1);
    fall_one_step(*this, v_speed, !on_ground, scaled_frames(10));
    choose_way(track());
    walk(on_ground);
}

void obj_robot::choose_way(const ZombieBody* enemy) {
    const auto* player = find<obj_player>();
    // The leash comes before any enemy. With a `myrandom` of 10 it turns back beyond 330 pixels
    // while `shoot` is set, and beyond 165 otherwise.
    if (player && std::abs(player->x - x) > (leash + myrandom) / (shoot ? 1 : 2)) {
        dir = side_of(player->x - x);
    } else if (!enemy) {
        // Drawn anew each step, but only the draw standing when the alarm samples it has an
        // effect.
        dir = one_of({Side::left, Side::right, Side::none});
    } else if (std::abs(enemy->y - y) < same_floor && in_play_area(*enemy) &&
               std::abs(enemy->x - x) > standoff + myrandom) {
        dir = side_of(enemy->x - x);
    }
}

void obj_robot::walk(bool on_ground) {
    const double stride = walk_speed * sign(real_dir);
    const bool at_map_end = real_dir == Side::left ? x <= edge_strip : x >= room().width - edge_strip;
    if (real_dir == Side::none || at_map_end || !place_free(x + stride, y)) return;
    // The way is free 2 pixels ahead but blocked at 4, so it jumps just before it would touch the
    // obstacle.
    if (on_ground && !place_free(x + 2 * stride, y)) v_speed = -jump_speed;
    x += stride * scr_delta_time();
}

void obj_robot::take_up_decision() {
    real_dir = dir;
    sampling.set(sampling_period);
}

void obj_robot::meet_player() {
    if (!moving || spot_valid) offer_to_move(*this, spot_valid);
}

void obj_robot::on_draw() {
    GunDevice::on_draw();
    repeat_offer_to_move(*this, spot_valid);
}

void obj_robot::meet_pad(obj_jumper& pad) {
    // Y grows downwards, so the pad's power is negated to throw the robot up.
    if (pad.activated) v_speed = -pad.powerr;
}

}  // namespace vyx
