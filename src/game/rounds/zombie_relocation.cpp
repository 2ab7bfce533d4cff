// A zombie that has strayed out of sight is moved back to where it can threaten someone.

#include <cmath>

#include "engine/engine.hpp"
#include "game/allies/player2.hpp"
#include "game/core/culling.hpp"
#include "game/core/debug.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/multiplayer/session.hpp"
#include "game/player/player.hpp"
#include "game/rounds/spawning.hpp"
#include "game/rounds/zombie.hpp"

namespace vyx {
namespace {

/// A move shorter than this is not worth making.
constexpr double least_move = 80;

/// A spot less than this above or below the goal is on its floor, even while it jumps or takes the stairs.
constexpr double same_floor = 64;

/// For a zombie coming down from above, a spot less than this above the goal is on its floor too: it lies on
/// the landing of the stairs down to the goal, and a zombie finds the way down.
constexpr double landing_height = 100;

/// Whether a straggler put on the spot is on the goal's floor. y grows downwards.
bool on_floor_of(const Entity& spot, const Ally& goal, const obj_zombie& zombie) {
    const double rise = goal.y - spot.y;
    return std::abs(rise) < same_floor || (rise > 0 && rise < landing_height && zombie.y < spot.y);
}

/// Player 1, or with even chances the other local player or the remote one farthest away.
const Ally* choose_goal(Vec2 from) {
    const Ally* player = find<obj_player>();
    const Ally* other = furthest<obj_ghost_player>(from);
    if (!other) other = find<obj_player2>();
    return other ? one_of({player, other}) : player;
}

/// A spot straight above or below the goal is near it only as the crow flies: a zombie put there may have no
/// way up or down to it, and would be put back there whenever it walks off to look for one. So a spot off the
/// goal's floor must at least bring the zombie nearer to that floor.
bool brings_nearer_to_floor_of(const obj_zombie& zombie, const Entity& entry, const Ally& goal) {
    return on_floor_of(entry, goal, zombie) || std::abs(entry.y - goal.y) < std::abs(zombie.y - goal.y);
}

/// The spot nearest to where the goal is heading, among those on its floor when there are any there: a
/// zombie put on the goal's floor walks to it, and one put on another floor may never find the way.
const obj_spawn_spot* spot_in_way_of(const Ally& goal, const obj_zombie& zombie) {
    const Vec2 ahead{goal.x + 10 * goal.moving_speed, goal.y};
    const obj_spawn_spot* best = nullptr;
    for (const obj_spawn_spot& spot : each<obj_spawn_spot>()) {
        if (on_floor_of(spot, goal, zombie) &&
            (!best || distance_between(spot.position(), ahead) < distance_between(best->position(), ahead)))
            best = &spot;
    }
    return best ? best : nearest<obj_spawn_spot>(ahead);
}

/// The spawn spot that lies best in the goal's way; with none in the room, the main spawner if it will do.
const Entity* choose_entry(const obj_zombie& zombie, const Ally& goal) {
    const obj_spawn_spot* spot = spot_in_way_of(goal, zombie);
    if (!spot) {
        auto* spawner = find<obj_zombie_spawn>();
        return spawner && spawner->admit_straggler() ? spawner : nullptr;
    }
    const bool has_come_past = spot == nearest<obj_spawn_spot>(zombie.position()) &&
                               zombie.distance_to(*spot) - least_move > zombie.distance_to(goal);
    return has_come_past ? nullptr : spot;
}

}  // namespace

void obj_zombie::on_outside_room() {
    if (in_debug_mode()) scr_debug_text(*this, "OUTSIDE MAP!?");
    relocate_soon();
}

void obj_zombie::relocate() {
    const bool has_entered = x > edge_strip || y > room().height;
    if (has_entered && !wave_nearly_over() && scr_out_of_view(*this)) {
        if (const Ally* goal = choose_goal(position())) move_nearer_to(*goal);
    }
    alarmi5 = scaled_frames(global().active_zombieamount * (2 + round_even(random_real(3))));
}

void obj_zombie::move_nearer_to(const Ally& goal) {
    const Entity* entry = choose_entry(*this, goal);
    if (!entry || distance_to(*entry) <= least_move || view().box().grown(8).contains(entry->position()) ||
        !brings_nearer_to_floor_of(*this, *entry, goal))
        return;

    const Box there = box().moved(entry->position() - position());
    if (distance_between(there, goal.box()) >= distance_to(goal)) return;
    move_to(entry->position());
    // It is put there, not walked there: beside a wall, getting unstuck must not take it back.
    xprevious = x;
    yprevious = y;
    v_speed = 0;
    // Brought back to threaten the goal, it sets off towards it, not on along its old way.
    if (goal.x != x) dir = goal.x > x ? Side::right : Side::left;
    if (auto* point = at_point<obj_spawn_here>(position())) point->note_straggler();
}

void obj_zombie::check_for_straying() {
    if (!is_host() && !point_in_local_views(position())) move_if_stranded();
}

void obj_zombie::move_if_stranded() {
    const auto* player = find<obj_player>();
    const Entity* entry = nullptr;
    if (distance_to(Vec2{xstart, ystart}) <= 20) {
        entry = entry_nearest_to(position());
    } else if (player && distance_to(*player) > 500) {
        entry = entry_nearest_to(player->position());
    }
    if (entry) move_to(entry->position());
}

}  // namespace vyx
