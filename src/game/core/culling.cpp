/*
 * Decides by plain distance tests whether a thing is near enough to a view to be drawn or kept in
 * play. The questions share one box test, `within`, and differ in the box and the margin they hand
 * it. Drawing is judged by the local views alone, while being out of view also takes the
 * surroundings of a remote player into account, so the two answers are not opposites.
 */
#include "game/core/culling.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "game/allies/player2.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/multiplayer/session.hpp"

namespace vyx {

namespace {

/// Whether the point lies within `margin` of the area, edges included.
bool within(Vec2 point, const Box& area, Vec2 margin = {}) {
    return point.x >= area.left - margin.x && point.x <= area.right + margin.x &&
           point.y >= area.top - margin.y && point.y <= area.bottom + margin.y;
}

/// A phone in a multiplayer game keeps in play all that its peers on a desktop can see.
Box area_kept_in_sight() {
    if (!device().is_ios_or_android() || !in_multiplayer()) return view().box();
    const View desktop;
    return Box{0, 0, desktop.width, desktop.height}.moved(view().origin());
}

// Tests the entity's position, not its outline, so the margin of one sprite width keeps a sprite
// that still pokes in at the side.
bool near_sight(const Entity& entity, Box area, double vertical_margin) {
    constexpr double slack = 2;
    area.left -= slack;
    area.top -= slack;
    return within(entity.position(), area, {sprite_info(entity.sprite_index).width, vertical_margin});
}

bool near_remote_player(Vec2 point) {
    const auto* ghost = nearest<obj_ghost_player>(point);
    // Two thirds of the view on either side of the ghost: in a view 300 wide that is 200, its half
    // of 150 and 50 more.
    return ghost && std::abs(point.x - ghost->x) <= view().width / 1.5 &&
           std::abs(point.y - ghost->y) <= view().height / 1.5;
}

}  // namespace

bool scr_deactivate_drawing(const Entity& entity) {
    const Box area = area_kept_in_sight();
    if (near_sight(entity, area, area.height())) return true;
    return view(1).visible && exists<obj_player2>() &&
           near_sight(entity, view(1).box(), entity.sprite_height());
}

bool scr_out_of_view(const Entity& entity) {
    const Vec2 place = entity.position();
    const Vec2 margin{32, 2 * entity.sprite_height()};
    if (within(place, view().box(), margin)) return false;
    if (exists<obj_player2>() && within(place, view(1).box(), margin)) return false;
    return !near_remote_player(place);
}

bool point_in_view(Vec2 point, int view_index) {
    return within(point, view(view_index).box());
}

bool point_in_local_views(Vec2 point) {
    return point_in_view(point, 0) || (view(1).visible && point_in_view(point, 1));
}

}  // namespace vyx
