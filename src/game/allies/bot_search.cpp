// How a bot finds its way to a player: it plans afresh in every step, and steers by the first few points.

#include "engine/engine.hpp"
#include "game/allies/bot.hpp"
#include "game/allies/player2.hpp"
#include "game/player/player.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/world/blocks.hpp"
#include "game/world/door.hpp"

namespace vyx {
namespace {

constexpr int look_ahead = 9;  ///< Points of the path.

}  // namespace

LocalPlayer* obj_bot::one_to_help() const {
    auto* player1 = find<obj_player>();
    auto* player2 = find<obj_player2>();
    if (!player2 || player2->standing()) return player1;
    if (player1 && player1->down() && distance_to(*player1) <= distance_to(*player2)) return player1;
    return player2;
}

/// A plan that fails leaves the last one in force.
bool obj_bot::scr_define_path() {
    const LocalPlayer* goal = one_to_help();
    const PathGrid* grid = path_grid();
    if (!goal || !grid) return false;
    auto path = grid->find_path(position() + to_knees, goal->position(), PathGrid::Moves::straight);
    if (!path) return false;
    mypath = std::move(*path);
    path_pos = 1;
    return true;
}

/// Beyond its end, a path stays at its last point.
Vec2 obj_bot::path_point(int index) const {
    if (mypath.empty()) return position();
    return mypath[std::min(static_cast<std::size_t>(index), mypath.size() - 1)];
}

void obj_bot::read_path() {
    scr_define_path();
    path_now = path_point(path_pos);
    path_next = path_point(path_pos + 1);
    if (std::abs(x - path_next.x) < 4 && y > path_next.y - 16 && y < path_next.y + 8) {
        ++path_pos;
        path_now.x = path_next.x;
    }
}

/// True if the detour has moved it in this step.
bool obj_bot::take_detour() {
    const LocalPlayer* goal = one_to_help();
    if (!search_for_player || !goal || down() || reviving) return false;
    const auto move = detour.guide(*this, *goal, rides_free());
    if (!move) return false;
    dir = move->way;
    walk();
    if (move->launch_speed > 0) v_speed = -move->launch_speed;
    jump = false;
    act = "detour";
    return true;
}

void obj_bot::steer_along_path() {
    if (!place_free(x, y + 1) || !place_free(x + 8, y + 1) || !place_free(x - 8, y + 1)) {
        dir = x >= path_next.x ? Side::left : Side::right;
        act = dir == Side::left ? "LEFT" : "RIGHT";
    }
    if (path_now.x == path_next.x) steer_in_shaft();
    const bool under_a_climb = path_next.y < path_now.y - 16 && std::abs(x - path_now.x) < 8;
    const bool halted_below = dir == Side::none && path_now.y < y && !in_air;
    if (under_a_climb || halted_below) {
        jump = true;
        act = "jump up";
    }
    approach_directly();
}

/// In the air on a vertical stretch, it leans toward the side on which the path leaves that.
void obj_bot::steer_in_shaft() {
    scr_define_path();
    if (!in_air || path_point(path_pos + 1).x != path_now.x) return;
    int ahead = 1;
    while (ahead < look_ahead && path_point(path_pos + ahead).x == path_now.x) ++ahead;
    dir = x <= path_point(path_pos + ahead).x ? Side::right : Side::left;
    act = "lean in the air";
}

void obj_bot::approach_directly() {
    const LocalPlayer* goal = one_to_help();
    if (!goal || at_least(goal->bleed_out, 1) || !has_clear_walk_to(*goal)) return;
    act = "straight there";
    if (goal->y > y + 16 && !in_air) {
        if (place_free(x - 8, y + 1)) dir = Side::right;
        if (place_free(x + 8, y + 1)) dir = Side::left;
    } else if (goal->x != x) {
        dir = side_of(goal->x - x);
    }
}

bool obj_bot::has_clear_walk_to(const Entity& other) const {
    const Vec2 from = position() + to_knees;
    const Vec2 to = other.position() + to_knees;
    return !on_line<obj_solid_parent>(from, to) && !on_line<obj_door>(from, to);
}

/// Whether the path runs level from here, and then turns downward.
bool obj_bot::path_leads_down() const {
    int ahead = 1;
    while (ahead < look_ahead && path_point(path_pos + ahead).y == path_now.y) ++ahead;
    return ahead > 1 && path_point(path_pos + ahead).y > path_now.y;
}

}  // namespace vyx
