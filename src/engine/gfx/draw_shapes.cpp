/*
 * Turns rectangles, lines, circles and triangles into four-cornered shapes and adds them to the
 * runtime's canvas. The short overloads fill in the pen's colour and pass on to the full ones.
 * Colours are packed with the pen's alpha, save in the box overload of `fill_rectangle`, which is
 * given its own. The pen is read at the moment of the call, so it must be set before a shape is
 * drawn.
 */
#include "engine/math/numbers.hpp"
#include "engine/runtime.hpp"

namespace vyx {
namespace {

constexpr int circle_sides = 36;
/// Outlines are a pixel wide, centred on the edge.
constexpr double half_outline = 0.5;

std::uint32_t ink(Colour colour) {
    return pack_rgba(colour, pen().alpha);
}

void fill_quad(const std::array<Vec2, 4>& corners, std::uint32_t rgba) {
    runtime().canvas.add_shape(corners, {rgba, rgba, rgba, rgba});
}

// Each side is a quad between the two radii. With an inner radius of 0 two of its corners meet in
// the centre, which leaves a wedge, and so a full circle. `from` hands the end of one side to the
// next, so neighbours share their corners exactly and no gap opens.
void fill_ring(Vec2 centre, double inner_radius, double outer_radius, Colour inner, Colour outer) {
    Vec2 from{1, 0};
    for (int side = 1; side <= circle_sides; ++side) {
        const Vec2 to = along(360.0 * side / circle_sides, 1);
        runtime().canvas.add_shape({centre + from * inner_radius, centre + from * outer_radius,
                                    centre + to * outer_radius, centre + to * inner_radius},
                                   {ink(inner), ink(outer), ink(outer), ink(inner)});
        from = to;
    }
}

}  // namespace

void fill_rectangle(double x1, double y1, double x2, double y2) {
    fill_rectangle(Box::between(x1, y1, x2, y2), pen().colour, pen().alpha);
}

void fill_rectangle(const Box& box, Colour colour, double alpha) {
    fill_quad(box.corners(), pack_rgba(colour, alpha));
}

void fill_gradient(const Box& box, Colour top_left, Colour top_right, Colour bottom_right,
                   Colour bottom_left) {
    runtime().canvas.add_shape(box.corners(),
                               {ink(top_left), ink(top_right), ink(bottom_right), ink(bottom_left)});
}

void outline_rectangle(double x1, double y1, double x2, double y2) {
    const Box edge = Box::between(x1, y1, x2, y2);
    const auto outer = edge.grown(half_outline).corners();
    const auto inner = edge.grown(-half_outline).corners();
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const std::size_t next = (i + 1) % outer.size();
        // The four strips meet along the corners' diagonals without overlapping, so a translucent
        // pen does not darken the corners.
        fill_quad({outer[i], outer[next], inner[next], inner[i]}, ink(pen().colour));
    }
}

void draw_line(Vec2 from, Vec2 to, double width) {
    draw_line(from, to, pen().colour, pen().colour, width);
}

void draw_line(Vec2 from, Vec2 to, Colour from_colour, Colour to_colour, double width) {
    const double length = distance_between(from, to);
    // The next step divides by the length.
    if (length == 0) return;
    // At right angles to the line and half its width long: from (0, 0) to (10, 0) with width 2 it
    // is (0, 10) * 0.1 = (0, 1), so the quad reaches from y = -1 to y = 1.
    const Vec2 side = Vec2{from.y - to.y, to.x - from.x} * (width / 2 / length);
    runtime().canvas.add_shape({from - side, to - side, to + side, from + side},
                               {ink(from_colour), ink(to_colour), ink(to_colour), ink(from_colour)});
}

void fill_circle(Vec2 centre, double radius) {
    fill_circle(centre, radius, pen().colour, pen().colour);
}
void fill_circle(Vec2 centre, double radius, Colour inner, Colour outer) {
    fill_ring(centre, 0, radius, inner, outer);
}

void outline_circle(Vec2 centre, double radius) {
    fill_ring(centre, radius - half_outline, radius + half_outline, pen().colour, pen().colour);
}

void fill_triangle(Vec2 a, Vec2 b, Vec2 c) {
    fill_quad({a, b, c, c}, ink(pen().colour));
}

}  // namespace vyx
