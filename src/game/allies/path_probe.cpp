/*
 * Sends an invisible walker along the path grid to player 1, to switch on jump pads where its path
 * leads straight up. The path is found once, on creation; each step then follows it point by
 * point, and collisions with pads are handled by prime.
 */
#include "game/allies/path_probe.hpp"

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/allies/bot.hpp"
#include "game/player/player.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/world/blocks.hpp"
#include "game/world/jump_pad.hpp"

namespace vyx {
namespace {

constexpr double cell = 32;
constexpr double pace = 4;
constexpr double straight_up = 90;

}  // namespace

void obj_search_player::on_create() {
    visible = false;
    mask_index = spr_spawn_marker;
    // Snaps to the nearest grid point, so an x of 50 becomes 64. If that lies in a solid, the
    // nearest bot's position is used instead.
    move_to({round_even(x / cell) * cell, round_even(y / cell) * cell});
    if (const auto* bot = nearest<obj_bot>(position()); bot && meeting<obj_solid>()) move_to(bot->position());
    on_collision(&obj_search_player::prime);

    const auto* player = find<obj_player>();
    if (!player || !path_grid()) return;
    // Without a path the list stays empty, and on_step just holds the walker still.
    path = path_grid()->find_path(position(), player->position(), PathGrid::Moves::straight).value_or(path);
}

void obj_search_player::on_step() {
    // Within one step of a point it is placed exactly on it, so that it cannot overshoot.
    if (next < path.size() && distance_between(position(), path[next]) <= pace) move_to(path[next++]);
    if (next < path.size()) {
        set_motion(direction_between(position(), path[next]), pace);
    } else {
        set_speed(0);
    }
}

void obj_search_player::prime(obj_jumper& pad) {
    if (!pad.raised() && about(direction(), straight_up)) pad.switch_on_for_path();
}

}  // namespace vyx
