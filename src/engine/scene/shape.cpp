/*
 * Tests whether two rectangles, upright or turned and perhaps swept along an offset, overlap. The
 * constructors settle corners and bounds, swept() adds an offset to a copy, and overlaps() goes
 * from the cheap comparison of bounds to separating axes, asked of both shapes because each offers
 * just the directions of its own edges.
 */
#include "engine/scene/shape.hpp"

#include "engine/math/numbers.hpp"

namespace vyx {
namespace {

constexpr double hair = 1e-7;

double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
Vec2 normal_of(Vec2 v) {
    return {-v.y, v.x};
}

}  // namespace

Shape::Shape(Box box) {
    box.right = std::max(box.right, box.left + hair);
    box.bottom = std::max(box.bottom, box.top + hair);
    bounds_ = box;
    corners_ = box.corners();
}

Shape::Shape(const Box& box, double angle, Vec2 position) : corners_(box.corners()), axis_(along(angle, 1)) {
    for (Vec2& corner : corners_) corner = position + axis_ * corner.x + normal_of(axis_) * corner.y;
    const Interval across = project({1, 0});
    const Interval down = project({0, 1});
    bounds_ = {across.low, down.low, across.high, down.high};
}

Shape Shape::swept(Vec2 offset) const {
    Shape result = *this;
    result.sweep_ = offset;
    result.bounds_ = bounds_.joined(bounds_.moved(offset));
    return result;
}

bool Shape::overlaps(const Shape& other) const {
    if (!bounds_.overlaps(other.bounds_)) return false;
    if (is_upright_box() && other.is_upright_box()) return true;
    return !has_separating_axis(other) && !other.has_separating_axis(*this);
}

Shape::Interval Shape::project(Vec2 axis) const {
    const auto [low, high] = std::minmax(
        {dot(corners_[0], axis), dot(corners_[1], axis), dot(corners_[2], axis), dot(corners_[3], axis)});
    // An offset of (-5, 0) reaches -5 along the x axis, so low drops by 5 while high stays.
    const double reach = dot(sweep_, axis);
    return {low + std::min(reach, 0.0), high + std::max(reach, 0.0)};
}

bool Shape::has_separating_axis(const Shape& other) const {
    const auto separates = [&](Vec2 axis) {
        const Interval mine = project(axis);
        const Interval theirs = other.project(axis);
        // Intervals that merely touch count as apart.
        return mine.high <= theirs.low || theirs.high <= mine.low;
    };
    // A sweep adds edges that run along the offset, hence the third axis.
    return separates(axis_) || separates(normal_of(axis_)) ||
           (sweep_ != Vec2{} && separates(normal_of(sweep_)));
}

}  // namespace vyx
