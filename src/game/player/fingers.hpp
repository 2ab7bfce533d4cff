#pragma once

#include <optional>

#include "engine/input/input.hpp"

namespace vyx {

/// The on-screen controls answer to the first two fingers.
inline constexpr int control_fingers = 2;

/// A point on the edge is outside.
constexpr bool strictly_inside(Vec2 point, const Box& area) {
    return point.x > area.left && point.x < area.right && point.y > area.top && point.y < area.bottom;
}

constexpr Box square_around(Vec2 centre, double reach) {
    return Box{}.grown(reach).moved(centre);
}

/// The first finger strictly inside an area of the room that is in that state, such as `&Pointer::held`.
inline std::optional<int> finger_in(const Box& area, bool Pointer::*state) {
    for (int index = 0; index < control_fingers; ++index) {
        const Pointer finger = pointer(index);
        if (finger.*state && strictly_inside(finger.position, area)) return index;
    }
    return std::nullopt;
}

}  // namespace vyx
