/*
 * Draws sprites whole, in part, with a hole, stretched or tiled, paints on surfaces and reads the
 * screen back. Sprite calls go through `pick_frame`, which settles the frame, notes the call and
 * tells whether there is a picture; `add_patch` then places that picture on the canvas. Drawing
 * shares the runtime's canvas and its pen, so a surface is painted between the start and the end
 * of a `Painting`.
 */
#include <cmath>

#include "engine/gfx/sprites.hpp"
#include "engine/gfx/surface.hpp"
#include "engine/gfx/vignette.hpp"
#include "engine/math/numbers.hpp"
#include "engine/runtime.hpp"

namespace vyx {
namespace {

/// Notes the call in the transcript. Null when the frame has nothing to show.
const Patch* pick_frame(SpriteId sprite, double frame, Vec2 position, const SpriteStyle& style) {
    const auto& frames = sprite_info(sprite).frames;
    if (frames.empty()) return nullptr;
    const int whole = wrap_frame(frame, frames.size());
    if (DrawList* transcript = runtime().canvas.transcript()) {
        // Noted before the page is looked at, so a frame without a picture still appears in the
        // transcript, while a sprite without frames does not. A tiled sprite is noted once, not
        // once a copy.
        transcript->sprites.push_back({sprite, whole, position, style, current_view()});
    }
    return frames[whole].page < 0 ? nullptr : &frames[whole];
}

// `pixels` is the place on the page; `area` is where it goes relative to `position`, before scale
// and angle apply.
void add_patch(int page, const Box& pixels, const Box& area, Vec2 position, const SpriteStyle& style) {
    Canvas& canvas = runtime().canvas;
    canvas.add_picture(runtime().sprites.texture(page), pixels, area,
                       canvas.place(position, style.xscale, style.yscale, style.angle),
                       pack_rgba(style.tint, style.alpha));
}

/// The pixels of a patch that show `part` of it, where the whole patch covers `area`.
Box pixels_of_part(const Patch& patch, const Box& area, const Box& part) {
    // For a patch of 20 by 10 pixels at (100, 50) that covers the area (0, 0) to (40, 20), the
    // part (10, 10) to (20, 20) is halved to (5, 5) to (10, 10) and so lies at (105, 55) to (110,
    // 60) on the page.
    return part.moved({-area.left, -area.top})
        .scaled(patch.width / area.width(), patch.height / area.height())
        .moved({1.0 * patch.x, 1.0 * patch.y});
}

/// Copies to spare around the view, since the first of them starts a whole copy outside it.
constexpr int spare_copies = 4;

/// The place of the last copy that starts before `edge`, when copies stand `period` apart.
double first_copy(double position, double period, double edge) {
    // The -1 steps one copy further back, as a picture may reach past its position on either side.
    // With position 5, period 10 and edge 32 the copy at 25 is the last before the edge, and the
    // result is 15.
    return position + (std::floor((edge - position) / period) - 1) * period;
}

}  // namespace

// `count` must be above 0. The tolerance keeps a frame that rounding has left a hair under a whole
// number from falling back by one. `%` keeps the sign, hence the last step: frame -1 of 4 gives
// -1, then 3.
int wrap_frame(double frame, std::size_t count) {
    const auto frames = static_cast<int>(count);
    const int whole = floor_int(frame + tolerance) % frames;
    return whole < 0 ? whole + frames : whole;
}

Pen& pen() {
    return runtime().canvas.pen;
}

void draw_sprite(SpriteId sprite, double frame, double x, double y, const SpriteStyle& style) {
    if (const Patch* patch = pick_frame(sprite, frame, {x, y}, style)) {
        add_patch(patch->page, pixels_of(*patch), patch->area, {x, y}, style);
    }
}

void draw_sprite_part(SpriteId sprite, double frame, const Box& part, double x, double y,
                      const SpriteStyle& style) {
    const Patch* patch = pick_frame(sprite, frame, {x, y}, style);
    if (!patch) return;
    // Puts the part's top left corner at (0, 0), so that corner lands on (x, y) whatever the
    // sprite's origin. With origin (8, 8), an area from -8 to 8 and a part that starts at 4, the
    // area runs from -4 to 12 and is then cut to the part's size.
    const Box area = patch->area.moved(sprite_info(sprite).origin - Vec2{part.left, part.top});
    const Box shown{std::max(area.left, 0.0), std::max(area.top, 0.0), std::min(area.right, part.width()),
                    std::min(area.bottom, part.height())};
    if (shown.empty()) return;
    add_patch(patch->page, pixels_of_part(*patch, area, shown), shown, {x, y}, style);
}

void draw_sprite_hollow(SpriteId sprite, double frame, double x, double y, const SpriteStyle& style) {
    const Patch* patch = pick_frame(sprite, frame, {x, y}, style);
    if (!patch) return;
    const Box& area = patch->area;
    // Four strips leave the hole open: above and below it over the full width, left and right of
    // it between those. Without the anchors both corners are (0, 0), the side strips are empty and
    // the picture has no hole.
    const Vec2 from = sprite_anchor(sprite, "hole_from");
    const Vec2 to = sprite_anchor(sprite, "hole_to");
    for (const Box& side :
         {Box{area.left, area.top, area.right, from.y}, Box{area.left, from.y, from.x, to.y},
          Box{to.x, from.y, area.right, to.y}, Box{area.left, to.y, area.right, area.bottom}}) {
        if (!side.empty()) add_patch(patch->page, pixels_of_part(*patch, area, side), side, {x, y}, style);
    }
}

void draw_sprite_stretched(SpriteId sprite, double frame, const Box& area, Colour tint, double alpha) {
    const SpriteInfo& info = sprite_info(sprite);
    if (info.frames.empty()) return;
    const double xscale = area.width() / info.width;
    const double yscale = area.height() / info.height;
    // `draw_sprite` places the origin, so the scaled origin is added to make the picture start at
    // the area's corner: 16 wide with origin 8, stretched over 10 to 42, gives scale 2 and x = 26.
    draw_sprite(sprite, frame, area.left + info.origin.x * xscale, area.top + info.origin.y * yscale,
                {.xscale = xscale, .yscale = yscale, .tint = tint, .alpha = alpha});
}

void draw_sprite_tiled(SpriteId sprite, double frame, double x, double y, Tiling tiling,
                       const SpriteStyle& style) {
    const Patch* patch = pick_frame(sprite, frame, {x, y}, style);
    // A mirrored sprite has a negative scale, but its copies still stand a positive distance
    // apart.
    const Vec2 period{std::abs(sprite_info(sprite).width * style.xscale),
                      std::abs(sprite_info(sprite).height * style.yscale)};
    // A period of 0 would divide by zero below, and a tiny one would ask for a vast number of
    // copies.
    if (!patch || period.x < 1 || period.y < 1) return;

    const Box& seen = runtime().canvas.seen();
    const Vec2 first{first_copy(x, period.x, seen.left),
                     tiling == Tiling::across ? y : first_copy(y, period.y, seen.top)};
    // The first copy stands one to two periods before the edge, so a view 100 wide with period 30
    // gets 3 + 4 = 7 copies, which reach at least 50 past its far side.
    const int columns = floor_int(seen.width() / period.x) + spare_copies;
    const int rows = tiling == Tiling::across ? 1 : floor_int(seen.height() / period.y) + spare_copies;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            add_patch(patch->page, pixels_of(*patch), patch->area,
                      first + Vec2{column * period.x, row * period.y}, style);
        }
    }
}

// A size below 1 is raised to 1, so the texture has at least one pixel.
Surface::Surface(int width, int height)
    : texture_(std::make_shared<Texture>(std::max(width, 1), std::max(height, 1))) {}
int Surface::width() const {
    return texture_->width;
}
int Surface::height() const {
    return texture_->height;
}

void Surface::draw(double x, double y, double alpha) const {
    Canvas& canvas = runtime().canvas;
    const Box whole{0, 0, 1.0 * width(), 1.0 * height()};
    canvas.add_picture(texture_, whole, whole, canvas.place({x, y}, 1, 1, 0),
                       pack_rgba(Colour::white, alpha));
}

Surface::Painting::Painting(const Surface& surface, Colour clear_colour, double clear_alpha) {
    runtime().canvas.begin_surface(surface.texture_);
    // The clear colour must replace what is there, alpha included; blended, a transparent one
    // would change nothing. The scope ends with the constructor and so covers only the clearing.
    const PenScope overwrite({.blend = Blend::replace});
    fill_rectangle(runtime().canvas.seen(), clear_colour, clear_alpha);
}

// Ends what the constructor began, so a `Painting` must not outlive the drawing meant for its
// surface.
Surface::Painting::~Painting() {
    runtime().canvas.end_surface();
}

Image capture_screen() {
    return runtime().machine.rasteriser.capture(runtime().canvas.finished());
}

Image capture_drawn_so_far() {
    const Canvas& canvas = runtime().canvas;
    return runtime().machine.rasteriser.capture(canvas.drawing() ? canvas.unfinished() : canvas.finished());
}

Colour screen_colour_at(Vec2 point) {
    const Vec2 pixel = view(current_view()).to_surface(point);
    // A point off the screen is clamped to just outside it, -1 or the full size, where the crop
    // comes back empty and the answer is black. Clamping to the nearest edge pixel would give that
    // pixel's colour instead. Each call captures the whole screen for one pixel.
    const Image one = capture_screen().cropped(std::clamp(floor_int(pixel.x), -1, surface_width),
                                               std::clamp(floor_int(pixel.y), -1, surface_height), 1, 1);
    return one.rgba.empty() ? Colour::black : rgb(one.rgba[0], one.rgba[1], one.rgba[2]);
}

}  // namespace vyx
