#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/draw.hpp"

namespace vyx {

/// A picture to draw from: a page of the catalog, pixels given at run time or, with neither, a surface.
struct Texture {
    int width = 0;
    int height = 0;
    int page = -1;
    Image pixels;
};

using TextureRef = std::shared_ptr<const Texture>;

struct Vertex {
    float x, y;  ///< Pixels of the target.
    float u, v;
    std::uint32_t rgba;  ///< Red in the low byte.
};

/// Corners in order round the edge. A triangle repeats its last corner.
using Quad = std::array<Vertex, 4>;

/// A run of quads that one draw call can take.
struct Batch {
    TextureRef texture;  ///< Null: plain colour.
    TextureRef target;   ///< Null: the game's surface.
    Box clip;
    Blend blend = Blend::normal;
    int alpha_test = 0;
    int first_quad = 0;
    int quad_count = 0;
};

struct DrawnText {
    std::string text;
    Box area;  ///< Pixels of the target.
    Colour colour;
    int view;
};

struct DrawnSprite {
    SpriteId sprite;
    int frame;
    Vec2 position;  ///< In the room.
    SpriteStyle style;
    int view;
};

/// One frame's picture, ready for a rasteriser.
struct DrawList {
    /// Counts the frames drawn, so that a rasteriser that shows only some of them still knows for how many
    /// frames a picture has been out of use.
    std::uint64_t number = 0;
    Colour background = Colour::black;
    std::vector<Quad> quads;
    std::vector<Batch> batches;

    // The transcript, where one is kept: what was asked for, whether or not it lies in view.
    std::vector<DrawnText> texts;
    std::vector<DrawnSprite> sprites;
};

}  // namespace vyx
