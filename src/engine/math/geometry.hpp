#pragma once

#include <algorithm>
#include <array>

namespace vyx {

/// A position or an offset. y grows downward.
struct Vec2 {
    double x = 0;
    double y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

/// A half-open rectangle: it holds its left and top edges, but not its right and bottom ones.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    /// The box between two opposite corners, given in any order.
    static constexpr Box between(double x1, double y1, double x2, double y2) {
        return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    /// Clockwise on the screen, from the top left.
    constexpr std::array<Vec2, 4> corners() const {
        return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    }
    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr bool contains(Vec2 p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    constexpr bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    constexpr Box moved(Vec2 by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    constexpr Box grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
    /// The least box that holds both.
    constexpr Box joined(const Box& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    /// About (0, 0). A negative factor mirrors.
    constexpr Box scaled(double x, double y) const {
        return between(left * x, top * y, right * x, bottom * y);
    }

    friend constexpr bool operator==(const Box&, const Box&) = default;
};

}  // namespace vyx
