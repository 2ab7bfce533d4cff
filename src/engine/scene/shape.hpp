#pragma once

#include <array>

#include "engine/math/geometry.hpp"

namespace vyx {

/// What collisions are tested with: a rectangle, upright or turned, that may be swept along an offset.
class Shape {
public:
    /// A box without width or height is given the least there can be, so that it stands for its edge or
    /// point.
    explicit Shape(Box box);
    /// `box` is turned about (0, 0), which is then moved to `position`.
    Shape(const Box& box, double angle, Vec2 position);

    static Shape point(Vec2 at) { return Shape({at.x, at.y, at.x, at.y}); }
    static Shape line(Vec2 from, Vec2 to) { return point(from).swept(to - from); }

    /// All that the shape covers on its way along the offset.
    Shape swept(Vec2 offset) const;

    const Box& bounds() const { return bounds_; }
    /// Whether the bounds are all there is to it.
    bool is_upright_box() const { return axis_.x * axis_.y == 0 && sweep_ == Vec2{}; }
    bool overlaps(const Shape& other) const;

private:
    struct Interval {
        double low;
        double high;
    };

    Interval project(Vec2 axis) const;
    bool has_separating_axis(const Shape& other) const;

    Box bounds_;
    std::array<Vec2, 4> corners_;
    Vec2 axis_{1, 0};  ///< Along the rectangle's top edge.
    Vec2 sweep_;
};

}  // namespace vyx
