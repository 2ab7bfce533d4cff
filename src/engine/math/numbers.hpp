#pragma once

#include "engine/math/geometry.hpp"

namespace vyx {

/// Sums of tenths never land exactly, so comparisons of accumulated reals allow this much.
inline constexpr double tolerance = 0.00001;

constexpr bool at_least(double a, double b) {
    return a >= b - tolerance;
}
constexpr bool at_most(double a, double b) {
    return a <= b + tolerance;
}
constexpr bool above(double a, double b) {
    return !at_most(a, b);
}
constexpr bool below(double a, double b) {
    return !at_least(a, b);
}
constexpr bool about(double a, double b) {
    return at_least(a, b) && at_most(a, b);
}

constexpr int sign(double value) {
    return (value > 0) - (value < 0);
}

/// The game's rounding: halves go to the even neighbour. Saturates; not-a-number gives 0.
int round_even(double value);
/// Rounds down. Saturates; not-a-number gives 0.
int floor_int(double value);
/// Rounds up. Saturates; not-a-number gives 0.
int ceil_int(double value);

/// For counts that come from a file, and may stand at the very end of their range.
inline int saturating_sum(int a, int b) {
    return round_even(static_cast<double>(a) + b);
}

// Angles are degrees, counterclockwise on the screen: 0 is right and 90 is up.

/// The same angle, from 0 up to but not including 360.
double wrap_degrees(double angle);
/// The shortest turn from one angle to another, from -180 up to 180.
double turn_between(double from, double to);
/// Both are exact at multiples of 90.
double sin_degrees(double angle);
double cos_degrees(double angle);
/// The offset of the given length along an angle.
Vec2 along(double angle, double length);
/// A point of an entity's own picture, once the entity is turned by the angle.
Vec2 turned(Vec2 point, double angle);
/// 0 when the points are the same.
double direction_between(Vec2 from, Vec2 to);
double distance_between(Vec2 a, Vec2 b);
/// The gap between two boxes: 0 when they touch or overlap.
double distance_between(const Box& a, const Box& b);

}  // namespace vyx
