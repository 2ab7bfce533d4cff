#pragma once

#include "engine/gfx/draw.hpp"

namespace vyx {

/// `draw_sprite` for a vignette: spends no pixels on its clear middle, the box between its anchors
/// "hole_from" and "hole_to".
void draw_sprite_hollow(SpriteId sprite, double frame, double x, double y, const SpriteStyle& style = {});

}  // namespace vyx
