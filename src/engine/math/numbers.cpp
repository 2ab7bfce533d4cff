/*
 * Rounds to int without overflow and does the geometry of angles in degrees. Sines, cosines and
 * directions work on angles wrapped into one turn, and since y grows downward, vertical parts
 * change sign between angles and offsets.
 */
#include "engine/math/numbers.hpp"

#include <cmath>
#include <limits>
#include <numbers>

namespace vyx {
namespace {

constexpr double radians_per_degree = std::numbers::pi / 180;

int saturated(double whole) {
    constexpr double limit = std::numeric_limits<int>::max();
    // The cast is undefined for not-a-number and for values beyond an int, so both are dealt with
    // first; the lowest result is -2147483647.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp(whole, -limit, limit));
}

}  // namespace

int round_even(double value) {
    return saturated(std::nearbyint(value));
}
int floor_int(double value) {
    return saturated(std::floor(value));
}
int ceil_int(double value) {
    return saturated(std::ceil(value));
}

double wrap_degrees(double angle) {
    if (angle >= 0 && angle < 360) return angle;
    const double wrapped = angle - 360 * std::floor(angle / 360);
    // -90 becomes 270. A tiny negative angle can round to 360 itself, which must read as 0;
    // infinities and not-a-number end as 0 too.
    return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}

double turn_between(double from, double to) {
    // From 350 to 10: -340 + 180 wraps to 200, and less 180 that is 20. A half turn comes out as
    // -180.
    return wrap_degrees(to - from + 180) - 180;
}

double sin_degrees(double angle) {
    angle = wrap_degrees(angle);
    // The sine of a rounded pi is about 1e-16 and not 0.
    return angle == 180 ? 0 : std::sin(angle * radians_per_degree);
}

double cos_degrees(double angle) {
    angle = wrap_degrees(angle);
    return angle == 90 || angle == 270 ? 0 : std::cos(angle * radians_per_degree);
}

Vec2 along(double angle, double length) {
    return {cos_degrees(angle) * length, -sin_degrees(angle) * length};
}

Vec2 turned(Vec2 point, double angle) {
    const Vec2 axis = along(angle, 1);
    return {point.x * axis.x - point.y * axis.y, point.x * axis.y + point.y * axis.x};
}

double direction_between(Vec2 from, Vec2 to) {
    if (from == to) return 0;
    return wrap_degrees(std::atan2(from.y - to.y, to.x - from.x) / radians_per_degree);
}

double distance_between(Vec2 a, Vec2 b) {
    const Vec2 gap = a - b;
    return std::sqrt(gap.x * gap.x + gap.y * gap.y);
}

double distance_between(const Box& a, const Box& b) {
    const Vec2 gap{std::max({0.0, a.left - b.right, b.left - a.right}),
                   std::max({0.0, a.top - b.bottom, b.top - a.bottom})};
    return distance_between(gap, Vec2{});
}

}  // namespace vyx
