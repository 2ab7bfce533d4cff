/*
 * Finds the drawn part of a raster and turns a window of it into an image of bytes. Both steps use
 * one threshold for what counts as drawn, so a pixel outside the drawn window is one whose alpha
 * would round to zero.
 */
#include "bake/pictures/raster.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace vyx::bake {
namespace {

// Half a step of a byte: any alpha below it becomes 0 in `to_byte`.
constexpr float faintest = 0.5F / 255;

std::uint8_t to_byte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.F, 1.F) * 255));
}

}  // namespace

Window Raster::drawn(int border) const {
    // Starts inside out, so the first drawn pixel sets all four sides, and a raster with none
    // stays empty.
    Window found{width_, height_, 0, 0};
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).alpha < faintest) continue;
            found = {std::min(found.left, x), std::min(found.top, y), std::max(found.right, x + 1), y + 1};
        }
    }
    if (found.empty()) return {};
    return {std::max(0, found.left - border), std::max(0, found.top - border),
            std::min(width_, found.right + border), std::min(height_, found.bottom + border)};
}

Image Raster::image(const Window& window) const {
    Image result = Image::blank(window.width(), window.height());
    for (int y = window.top; y < window.bottom; ++y) {
        for (int x = window.left; x < window.right; ++x) {
            const Pixel& pixel = at(x, y);
            // The alpha is still written as it is; only the hidden colour is replaced.
            const Rgb colour = pixel.alpha < faintest ? colour_around(x, y) : pixel.colour;
            std::ranges::transform(std::array{colour.red, colour.green, colour.blue, pixel.alpha},
                                   result.pixel(x - window.left, y - window.top), to_byte);
        }
    }
    return result;
}

// Averages the drawn pixels among the up to nine around this one, weighted by alpha. With none
// there, the default colour is returned.
Rgb Raster::colour_around(int x, int y) const {
    Rgb mean;
    float weight = 0;
    for (int row = std::max(0, y - 1); row < std::min(height_, y + 2); ++row) {
        for (int column = std::max(0, x - 1); column < std::min(width_, x + 2); ++column) {
            const Pixel& neighbour = at(column, row);
            if (neighbour.alpha < faintest) continue;
            weight += neighbour.alpha;
            // A running mean: after alphas of 1 and 0.5, the second colour has a share of 0.5 /
            // 1.5, a third. The first has a share of 1 and so replaces the default.
            mean = mean.toward(neighbour.colour, neighbour.alpha / weight);
        }
    }
    return mean;
}

}  // namespace vyx::bake
