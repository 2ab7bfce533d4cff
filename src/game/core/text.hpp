#pragma once

#include <string_view>

#include "engine/gfx/colour.hpp"

namespace vyx {

struct TextStyle;

// All of these draw in the current font, alignment and alpha.

/// Text with an outline 2 units wide. The drawing colour is left at `colour`.
void scr_text_outline(double x, double y, std::string_view text, Colour outline = Colour::black,
                      Colour colour = Colour::white);

/// The same with an outline 1 unit wide.
void scr_text_outline_small(double x, double y, std::string_view text, Colour outline = Colour::black,
                            Colour colour = Colour::white);

/// The same, scaled and wrapped by `style`.
void scr_text_outline_small(double x, double y, std::string_view text, const TextStyle& style,
                            Colour outline = Colour::black, Colour colour = Colour::white);

/// Scaled text in the current colour.
void scr_text_size(double x, double y, std::string_view text, double scale);

/// Text over a black copy `drop` units lower. The drawing colour is left at `colour`.
void draw_shadowed_text(double x, double y, std::string_view text, Colour colour, double drop);

/// A label centred on `x` in the name-tag font, over a black copy `drop` units lower. Leaves text
/// left-aligned.
void draw_name_tag(double x, double y, std::string_view text, Colour colour, double drop);

}  // namespace vyx
