#pragma once

#include "bake/pictures/render.hpp"
#include "bake/pictures/sprite.hpp"

namespace vyx::bake {

/// Poses a frame and writes down how to draw it.
Recipe compose(const Library& library, const Sprite& sprite, int frame);

}  // namespace vyx::bake
