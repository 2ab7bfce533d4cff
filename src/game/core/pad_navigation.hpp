#pragma once

#include <cmath>

#include "engine/input/input.hpp"

namespace vyx {

/// One of the two lines along which a pad moves a cursor, by its left stick or its d-pad.
struct PadLine {
    static constexpr double push_threshold = 0.5;

    PadAxis axis;
    PadButton back;
    PadButton forth;

    bool centred(int pad) const { return std::abs(pad_axis(pad, axis)) <= push_threshold; }
    bool held(int pad) const { return pad_held(pad, back) || pad_held(pad, forth); }

    // Both give -1 for back, 1 for forth, else 0.
    int stick_push(int pad) const { return centred(pad) ? 0 : pad_axis(pad, axis) > 0 ? 1 : -1; }
    int press(int pad) const { return pad_pressed(pad, forth) ? 1 : pad_pressed(pad, back) ? -1 : 0; }
};

inline constexpr PadLine pad_across{PadAxis::left_x, PadButton::left, PadButton::right};
inline constexpr PadLine pad_down{PadAxis::left_y, PadButton::up, PadButton::down};

}  // namespace vyx
