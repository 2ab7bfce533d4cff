/*
 * A placed device lies in wait until a zombie touches it, then burns a fuse and is spent. With
 * `flamer` set, it first pays for floor fires out of `flame_timer`, and only when that is used up
 * does a touch start the fuse. While `moving` it is carried, and neither touches nor the fuse have
 * any effect.
 */
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/falling.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/pause.hpp"
#include "game/multiplayer/announce.hpp"
#include "game/rounds/zombie_body.hpp"
#include "game/weapons/flame.hpp"
#include "game/world/device.hpp"
#include "wire/messages.hpp"

namespace vyx {
namespace {

constexpr double fuse_frames = 30;
constexpr double frames_between_fires = 15;
constexpr double fire_alpha = 0.5;
constexpr double flame_trap_width = 1.3;

}  // namespace

void LandmineBody::on_create() {
    PlacedDevice::on_create();
    sprite_index = spr_landmine;
    image_speed = scr_delta_ext(0.2);
    on_collision(&LandmineBody::meet_zombie);
}

void LandmineBody::on_step() {
    // Returning here also holds the fuse, as `timer` advances only in `lie_in_wait`.
    if (scr_check_pause()) return set_speed(0);
    mask_index = moving ? spr_turret_mask : SpriteId::none;
    if (moving) return carry(hold());
    lie_in_wait();
}

void LandmineBody::lie_in_wait() {
    if (timer_go && ++timer >= scaled_frames(fuse_frames)) {
        on_spent();
        return destroy();
    }
    settle(scr_delta_ext(fall_pull));
    // Having run into something, it turns round at half speed: falling at 4 becomes rising at 2,
    // so the bounces die away.
    if (!place_free(x, y)) set_motion(direction() + 180, speed() / 2);
}

void LandmineBody::meet_zombie(ZombieBody& zombie) {
    if (moving) return;
    // A zombie already in flames costs no charge, and `fire_spacing` keeps a crowd from using up
    // the charges at once.
    if (flamer && flame_timer > 0 && zombie.in_flames == 0 && !fire_spacing.running()) {
        --flame_timer;
        fire_spacing.set(frames_between_fires);
        light_floor_fire(position(), fire_alpha);
    }
    // Tested again after the decrement: with one charge left, the touch lights the last fire,
    // brings `flame_timer` to 0 and goes on to start the fuse.
    if (flamer && flame_timer > 0) return;
    timer_go = true;
    image_speed = 1;
}

void LandmineBody::on_draw() {
    if (!moving) draw_label();
    draw_sprite(sprite_index, image_index, x, y,
                {.xscale = flamer ? flame_trap_width : 1,
                 .tint = flamer ? Colour::orange : Colour::white,
                 .alpha = image_alpha});
}

void LandmineBody::announce_state(bool exists) const {
    announce(wire::LandmineSync{.device = {mp_id, mp_slot, exists},
                                .moving = moving,
                                .flamer = flamer,
                                .flame_timer = flame_timer,
                                .x = x,
                                .y = y});
}

}  // namespace vyx
