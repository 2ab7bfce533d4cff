#pragma once

#include <string_view>

#include "engine/gfx/draw.hpp"
#include "engine/scene/room.hpp"

namespace vyx {

/// The view into which the HUD is being painted.
inline const View& hud_view() {
    return view(current_view());
}

struct Lettering {
    double scale = 1;
    Colour colour = Colour::white;
    double alpha = 1;
    HAlign halign = HAlign::left;
    VAlign valign = VAlign::top;
    double angle = 0;
};

/// A text in the pen's font. The pen is left as it was.
inline void draw_lettering(Vec2 at, std::string_view text, const Lettering& look = {}) {
    if (look.alpha <= 0) return;
    const PenScope scope({.colour = look.colour,
                          .alpha = look.alpha,
                          .font = pen().font,
                          .halign = look.halign,
                          .valign = look.valign,
                          .blend = pen().blend});
    draw_text(at.x, at.y, text, {.xscale = look.scale, .yscale = look.scale, .angle = look.angle});
}

}  // namespace vyx
