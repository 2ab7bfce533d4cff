/*
 * Draws a recipe into a raster, pass by pass. Each pass is drawn by librsvg on a cairo surface,
 * converted to straight alpha, finished by itself and laid over the passes before it. For a tint
 * or cutout a second raster records how much of each pixel belongs to the kept part, and at the
 * end it limits the picture's alpha. `Recipe::key` names the same inputs for the cache.
 */
#include "bake/pictures/render.hpp"

#include <algorithm>
#include <memory>

#include <librsvg/rsvg.h>

#include "bake/common/cache.hpp"
#include "bake/pictures/surface.hpp"

namespace vyx::bake {
namespace {

// Wraps the markup so that world units land on pixels: the corner is subtracted first, then the
// scale applied. With a corner of -8, -8 and a scale of 2, the origin falls on pixel 16, 16.
void draw_svg(const std::string& markup, const Canvas& canvas, const Surface& surface, const Place& place) {
    const std::string document = fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" stroke-linejoin="round" )svg"
        R"svg(stroke-linecap="round" color-interpolation-filters="sRGB">)svg"
        R"svg(<g transform="scale({}) translate({} {})">{}</g></svg>)svg",
        canvas.width, canvas.height, canvas.scale, -canvas.corner.x, -canvas.corner.y, markup);
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(void*)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    const RsvgRectangle viewport{0, 0, double(canvas.width), double(canvas.height)};
    if (!handle || !rsvg_handle_render_document(handle.get(), surface.context(), &viewport, &error)) {
        // A GError belongs to the caller, and the throw would leave it behind without this owner.
        const std::unique_ptr<GError, void (*)(GError*)> owned(error, g_error_free);
        throw SourceError(place, "the art cannot be drawn: {}", error ? error->message : "no reason given");
    }
    // Cairo may hold drawing back, so it has to be flushed before the pixels are read directly.
    cairo_surface_flush(surface.get());
}

Raster rasterise(const std::string& markup, const Canvas& canvas, const Place& place) {
    const Surface surface(canvas.width, canvas.height);
    draw_svg(markup, canvas, surface, place);
    Raster raster(canvas.width, canvas.height);
    for (int y = 0; y < canvas.height; ++y) {
        const std::uint32_t* row = surface.row(y);
        for (int x = 0; x < canvas.width; ++x) {
            // Picks a byte of the 32-bit value by shifting: 3 is alpha, 2 red, 1 green and 0 blue.
            const auto byte = [&](int index) { return float(row[x] >> (8 * index) & 255); };
            const float alpha = byte(3);
            // Cairo stores colours multiplied by alpha, so they are divided again: red 64 at alpha
            // 128 becomes 0.5. Pixels with no alpha stay clear, which also avoids dividing by
            // zero.
            if (alpha > 0)
                raster.at(x, y) = {{byte(2) / alpha, byte(1) / alpha, byte(0) / alpha}, alpha / 255};
        }
    }
    return raster;
}

template <class Action>
void for_each_pixel(const Canvas& canvas, Action action) {
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) action(x, y);
    }
}

/// Adds a finished pass to `kept`, whose alpha says how much of each pixel belongs to the derived layer.
void track_kept(const Pass& pass, const Raster& finished, const Canvas& canvas, const Place& place,
                Raster& kept) {
    // A pass hides what was kept beneath it. Where 0.8 was kept, a pass of alpha 0.5 that is not
    // kept itself leaves 0.4.
    for_each_pixel(canvas, [&](int x, int y) {
        const float alpha = finished.at(x, y).alpha;
        kept.at(x, y).alpha = kept.at(x, y).alpha * (1 - alpha) + (pass.all_kept ? alpha : 0);
    });
    if (pass.kept_markup.empty()) return;
    const Raster marks = rasterise(pass.kept_markup, canvas, place);
    for_each_pixel(canvas, [&](int x, int y) {
        // White marks add their full coverage and black ones nothing, so the red channel alone is
        // enough.
        kept.at(x, y).alpha += marks.at(x, y).colour.red * marks.at(x, y).alpha;
    });
}

}  // namespace

std::string Recipe::key() const {
    // A new field that changes the pixels must be added here, or frames that differ would share a
    // key.
    std::string inputs =
        fmt::format("{} {} {} {} {} {} {} {}", canvas.corner.x, canvas.corner.y, canvas.width, canvas.height,
                    canvas.scale, canvas.clipped, static_cast<int>(keep), opacity);
    for (const Pass& pass : passes) {
        inputs += fmt::format("\n{} {}\n{}\n{}", pass.finish.description(), pass.all_kept, pass.markup,
                              pass.kept_markup);
    }
    return cache_key(inputs);
}

Raster render(const Recipe& recipe, const Place& place) {
    const Canvas& canvas = recipe.canvas;
    const bool derived = recipe.keep != Keep::everything;
    Raster picture(canvas.width, canvas.height);
    // Starts as clear as the picture. When everything is kept it has no pixels, and must not be
    // read.
    Raster kept = derived ? picture : Raster(0, 0);
    for (const Pass& pass : recipe.passes) {
        Raster layer = rasterise(pass.markup, canvas, place);
        // The finish sees this pass alone, so layers meant to be finished as one shape must share
        // a pass.
        pass.finish.apply(layer, canvas);
        for_each_pixel(canvas, [&](int x, int y) {
            if (layer.at(x, y).alpha > 0) picture.at(x, y) = layer.at(x, y).over(picture.at(x, y));
        });
        if (derived) track_kept(pass, layer, canvas, place, kept);
    }

    // Edge pixels are kept more than their share, or the colour beneath would show as a fringe.
    constexpr float overlap = 1.5;
    for_each_pixel(canvas, [&](int x, int y) {
        Pixel& pixel = picture.at(x, y);
        // A kept share of 0.4 allows an alpha of 0.6, but never more than the picture had.
        if (derived) pixel.alpha = std::min(pixel.alpha, kept.at(x, y).alpha * overlap);
        pixel.alpha *= recipe.opacity;
        // A tint keeps only the brightness of the colour.
        if (recipe.keep == Keep::tint) pixel.colour = Rgb{}.toward(white, pixel.colour.brightness());
    });
    return picture;
}

std::string cache_key(std::string_view inputs) {
    // The hashed inputs are hashed again together with the drawing code's hash and librsvg's
    // version, so a change of either gives new keys.
    return content_hash(VYX_DRAWING_CODE_HASH LIBRSVG_VERSION + content_hash(inputs));
}

}  // namespace vyx::bake
