#pragma once

#include "engine/math/geometry.hpp"

namespace vyx {

/// The test for a finger or the mouse on a control. A point on the edge is outside.
constexpr bool strictly_inside(Vec2 point, const Box& area) {
    return point.x > area.left && point.x < area.right && point.y > area.top && point.y < area.bottom;
}

constexpr Box square_around(Vec2 centre, double reach) {
    return Box{}.grown(reach).moved(centre);
}

/// A button of the dialogs' sheet, from its centre.
inline constexpr Box dialog_button_box{-41, -15, 41, 15};

}  // namespace vyx
