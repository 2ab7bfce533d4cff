#pragma once

namespace vyx {

/// A way along the ground: where something walks or looks.
enum class Side { left = -1, none = 0, right = 1 };

/// -1, 0 or 1: the factor for a step or a mirrored drawing.
constexpr int sign(Side side) {
    return static_cast<int>(side);
}

constexpr Side opposite(Side side) {
    return static_cast<Side>(-sign(side));
}

/// The direction, in degrees, of a level aim toward that side: 180 for the left, and 0 otherwise.
constexpr double level_angle(Side side) {
    return side == Side::left ? 180 : 0;
}

/// The side on which a horizontal offset lies; none for 0.
constexpr Side side_of(double dx) {
    return dx < 0 ? Side::left : dx > 0 ? Side::right : Side::none;
}

}  // namespace vyx
