#pragma once

#include <functional>
#include <string>

#include "engine/gfx/image.hpp"
#include "engine/math/geometry.hpp"

namespace vyx::bake {

/// The trimmed pixels of a frame or glyph. They are only loaded if a page or sheet has to be drawn.
struct Piece {
    std::string key;  ///< Equal keys mean equal pixels.
    int width = 0;
    int height = 0;
    Box area;  ///< In world units.
    std::function<Image()> load;

    bool empty() const { return width == 0; }
};

}  // namespace vyx::bake
