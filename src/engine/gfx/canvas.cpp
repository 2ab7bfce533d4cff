/*
 * Turns draw calls into quads in target pixels and groups them into batches. A frame runs from
 * `begin_frame` through one or more views to `end_frame`, which swaps the recorded list into
 * `finished_`. Surfaces nest inside that: each `begin_surface` puts the current target on a stack
 * and `end_surface` brings it back. Pictures and shapes both end in `add`, which drops what cannot
 * be seen and decides whether a new batch is needed.
 */
#include "engine/gfx/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/numbers.hpp"

namespace vyx {
namespace {

/// Where a vertex's colour keeps its alpha, above the 24 bits of the colour itself.
constexpr int alpha_shift = 24;
constexpr std::uint32_t colour_bits = (1U << alpha_shift) - 1;

Vertex vertex(Vec2 at, double u, double v, std::uint32_t rgba) {
    return {static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(u), static_cast<float>(v),
            rgba};
}

}  // namespace

// An alpha of 0.5 becomes 128, so white packs to 0x80ffffff. An alpha that is not a number fails
// the comparison and counts as 0.
std::uint32_t pack_rgba(Colour colour, double alpha) {
    const std::uint32_t opacity =
        alpha > 0 ? static_cast<std::uint32_t>(std::lround(std::min(alpha, 1.0) * 255)) : 0;
    return (static_cast<std::uint32_t>(colour) & colour_bits) | opacity << alpha_shift;
}

// Both diagonals are mapped, because after a turn any of the four corners can be the outermost.
Box Transform::bounds_of(const Box& box) const {
    const auto diagonal = [this](double x1, double y1, double x2, double y2) {
        const Vec2 from = apply(x1, y1);
        const Vec2 to = apply(x2, y2);
        return Box::between(from.x, from.y, to.x, to.y);
    };
    return diagonal(box.left, box.top, box.right, box.bottom)
        .joined(diagonal(box.right, box.top, box.left, box.bottom));
}

void Canvas::begin_frame(Colour background) {
    current_.number = ++frames_begun_;
    current_.background = background;
    current_.quads.clear();
    current_.batches.clear();
    current_.texts.clear();
    current_.sprites.clear();
    drawing_ = true;
}

void Canvas::begin_view(const Box& seen, const Box& port) {
    // Zoom is target pixels per room unit: a port 1280 wide that shows 640 units has a zoom of 2.
    // `seen` must have a width and a height, as both are divisors.
    target_ = {nullptr, seen, port, {port.width() / seen.width(), port.height() / seen.height()}};
    target_changed_ = true;
}

void Canvas::begin_surface(const TextureRef& surface) {
    // Seen and port are the same box and the zoom stays 1, so coordinates on a surface are its own
    // pixels.
    const Box whole{0, 0, 1.0 * surface->width, 1.0 * surface->height};
    outer_targets_.push_back(std::exchange(target_, {surface, whole, whole}));
    target_changed_ = true;
}

void Canvas::end_surface() {
    // Needs a matching `begin_surface`: the stack must not be empty here.
    target_ = std::move(outer_targets_.back());
    outer_targets_.pop_back();
    target_changed_ = true;
}

void Canvas::end_frame() {
    std::swap(current_, finished_);
    drawing_ = false;
}

Vec2 Canvas::to_pixels(Vec2 point) const {
    return {target_.port.left + (point.x - target_.seen.left) * target_.zoom.x,
            target_.port.top + (point.y - target_.seen.top) * target_.zoom.y};
}

Transform Canvas::place(Vec2 position, double xscale, double yscale, double angle) const {
    const Vec2 origin = to_pixels(position);
    const Vec2 zoom = target_.zoom;
    if (angle == 0) {
        // Tiles would part at their seams if their corners were rounded under a zoom that is no whole number.
        const auto snap = [](double pixel, double by) {
            // Halves go up on either side of zero, so 10.5 gives 11 and -0.5 gives 0. Each axis
            // goes by its own zoom.
            return by == std::floor(by) ? std::floor(pixel + 0.5) : pixel;
        };
        return {{snap(origin.x, zoom.x), snap(origin.y, zoom.y)}, {xscale * zoom.x, 0}, {0, yscale * zoom.y}};
    }
    // The second axis is the first after a quarter turn. Zoom is applied after turning, so a view
    // with uneven zoom stretches a turned picture along the screen's axes, like everything else in
    // it.
    const Vec2 axis = along(angle, 1);
    return {origin, Vec2{axis.x * zoom.x, axis.y * zoom.y} * xscale,
            Vec2{-axis.y * zoom.x, axis.x * zoom.y} * yscale};
}

void Canvas::add_picture(const TextureRef& texture, const Box& pixels, const Box& area,
                         const Transform& transform, std::uint32_t rgba) {
    // Texture coordinates are fractions of the page: pixel 32 of 256 becomes 0.125.
    const Box uv = pixels.scaled(1.0 / texture->width, 1.0 / texture->height);
    add(texture, {vertex(transform.apply(area.left, area.top), uv.left, uv.top, rgba),
                  vertex(transform.apply(area.right, area.top), uv.right, uv.top, rgba),
                  vertex(transform.apply(area.right, area.bottom), uv.right, uv.bottom, rgba),
                  vertex(transform.apply(area.left, area.bottom), uv.left, uv.bottom, rgba)});
}

// Corners are room coordinates and are not rounded to whole pixels, unlike the origin of an
// upright picture from `place`.
void Canvas::add_shape(const std::array<Vec2, 4>& corners, const std::array<std::uint32_t, 4>& rgba) {
    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i) quad[i] = vertex(to_pixels(corners[i]), 0, 0, rgba[i]);
    add(nullptr, quad);
}

void Canvas::add(const TextureRef& texture, const Quad& quad) {
    // Joining the four values with "or" leaves alpha bits if even one corner is visible.
    // `Blend::replace` is exempt because it overwrites pixels even at alpha 0.
    const bool unseen = pen.blend != Blend::replace &&
                        (quad[0].rgba | quad[1].rgba | quad[2].rgba | quad[3].rgba) >> alpha_shift == 0;
    // Leaving before the batch is chosen means that no batch is ever empty, and that a change of
    // target stays pending until a quad is kept.
    if (!drawing_ || unseen || !in_port(quad)) return;

    auto& batches = current_.batches;
    if (target_changed_ || batches.empty() || batches.back().texture != texture ||
        batches.back().blend != pen.blend || batches.back().alpha_test != pen.alpha_test) {
        // The batch records the index of its first quad, so it has to be made before the quad is
        // appended.
        batches.push_back({texture, target_.surface, target_.port, pen.blend, pen.alpha_test,
                           static_cast<int>(current_.quads.size())});
        target_changed_ = false;
    }
    ++batches.back().quad_count;
    current_.quads.push_back(quad);
}

// Tests the upright bounds of the quad, so a turned one near a corner of the port may be kept
// although none of it shows.
bool Canvas::in_port(const Quad& quad) const {
    const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
    const auto [top, bottom] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
    return target_.port.overlaps({left, top, right, bottom});
}

}  // namespace vyx
