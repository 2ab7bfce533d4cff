#pragma once

#include <optional>

#include "bake/pictures/render.hpp"
#include "bake/pictures/sprite.hpp"

namespace vyx::bake {

/// Poses a frame and writes down how to draw it. Nothing if its art does not exist yet.
std::optional<Recipe> compose(const Library& library, const Sprite& sprite, int frame);

/// What stands in for missing art.
Recipe hatched_box(const Sprite& sprite);

}  // namespace vyx::bake
