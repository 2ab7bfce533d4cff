#pragma once

#include <optional>

#include "engine/input/input.hpp"
#include "game/core/hit_boxes.hpp"

namespace vyx {

/// The on-screen controls answer to the first two fingers.
inline constexpr int control_fingers = 2;

/// The first finger strictly inside an area of the room that is in that state, such as `&Pointer::held`.
inline std::optional<int> finger_in(const Box& area, bool Pointer::*state) {
    for (int index = 0; index < control_fingers; ++index) {
        const Pointer finger = pointer(index);
        if (finger.*state && strictly_inside(finger.position, area)) return index;
    }
    return std::nullopt;
}

}  // namespace vyx
