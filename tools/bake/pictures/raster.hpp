#pragma once

#include <vector>

#include "bake/pictures/colour.hpp"
#include "engine/gfx/image.hpp"
#include "engine/math/geometry.hpp"

namespace vyx::bake {

/// A rectangle of whole pixels, half-open.
struct Window {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }

    friend bool operator==(const Window&, const Window&) = default;
};

/// The pixels that a frame is drawn on, and where they lie in the world.
struct Canvas {
    Vec2 corner;  ///< The top left, in units from the origin.
    int width = 0;
    int height = 0;
    double scale = 2;
    bool clipped = false;  ///< The art goes on beyond the edges, as a tile's does.

    Box area_of(const Window& window) const {
        return Box{window.left / scale, window.top / scale, window.right / scale, window.bottom / scale}
            .moved(corner);
    }
};

/// A colour and its straight alpha.
struct Pixel {
    Rgb colour;
    float alpha = 0;

    Pixel over(const Pixel& below) const {
        const float total = alpha + below.alpha * (1 - alpha);
        return total > 0 ? Pixel{below.colour.toward(colour, alpha / total), total} : Pixel{};
    }
};

/// A picture while it is being worked on.
class Raster {
public:
    Raster(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height) {}

    Pixel& at(int x, int y) { return pixels_[std::size_t(y) * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }

    Window whole() const { return {0, 0, width_, height_}; }

    /// The window round all that is drawn, grown by a border as far as the raster goes.
    Window drawn(int border) const;

    /// Clear pixels take the colour of their neighbours, so that filtering draws no dark fringe.
    Image image(const Window& window) const;

private:
    Rgb colour_around(int x, int y) const;

    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

}  // namespace vyx::bake
