#pragma once

#include <memory>

#include "engine/gfx/colour.hpp"

namespace vyx {

struct Texture;

/// An offscreen picture, one pixel to a world unit. Paint it anew in every frame that shows it.
class Surface {
public:
    Surface(int width, int height);

    int width() const;
    int height() const;
    /// Draws the surface with its top left corner at (x, y).
    void draw(double x, double y, double alpha = 1) const;

    /// While it lives, drawing goes to the surface, which it first clears. (0, 0) is the surface's corner.
    class Painting {
    public:
        Painting(const Surface& surface, Colour clear_colour, double clear_alpha);
        ~Painting();
        Painting(const Painting&) = delete;
        Painting& operator=(const Painting&) = delete;
    };

private:
    std::shared_ptr<const Texture> texture_;
};

}  // namespace vyx
