#pragma once

#include "engine/math/geometry.hpp"

namespace vyx {

class Entity;

/// Whether the entity is near enough to a local player's view to be worth drawing.
bool scr_deactivate_drawing(const Entity& entity);

/// Whether it is well out of the sight of every player, remote ones included.
bool scr_out_of_view(const Entity& entity);

/// Whether a point lies in that view, edges included.
bool point_in_view(Vec2 point, int view_index = 0);

/// Whether it lies in player 1's view or, in split screen, in player 2's.
bool point_in_local_views(Vec2 point);

}  // namespace vyx
