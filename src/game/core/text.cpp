/*
 * Draws text with outlines, shadows or scaling by repeating the plain text call at shifted places.
 * The copies behind are drawn first and the text itself last, so that it lies on top. Pen settings
 * changed here are not restored to what they were before.
 */
#include "game/core/text.hpp"

#include "assets/fonts.hpp"
#include "engine/gfx/draw.hpp"

namespace vyx {

namespace {

// The outline is four copies shifted along the diagonals. For text at (100, 50) and a width of 2
// they lie at (102, 48), (102, 52), (98, 48) and (98, 52).
void draw_outlined(double x, double y, std::string_view text, double width, Colour outline, Colour colour,
                   const TextStyle& style = {}) {
    pen().colour = outline;
    draw_text(x + width, y - width, text, style);
    draw_text(x + width, y + width, text, style);
    draw_text(x - width, y - width, text, style);
    draw_text(x - width, y + width, text, style);
    pen().colour = colour;
    draw_text(x, y, text, style);
}

}  // namespace

void scr_text_outline(double x, double y, std::string_view text, Colour outline, Colour colour) {
    draw_outlined(x, y, text, 2, outline, colour);
}

void scr_text_outline_small(double x, double y, std::string_view text, Colour outline, Colour colour) {
    draw_outlined(x, y, text, 1, outline, colour);
}

void scr_text_outline_small(double x, double y, std::string_view text, const TextStyle& style, Colour outline,
                            Colour colour) {
    draw_outlined(x, y, text, 1, outline, colour, style);
}

void scr_text_size(double x, double y, std::string_view text, double scale) {
    draw_text(x, y, text, {.xscale = scale, .yscale = scale});
}

void draw_shadowed_text(double x, double y, std::string_view text, Colour colour, double drop) {
    pen().colour = Colour::black;
    draw_text(x, y + drop, text);
    pen().colour = colour;
    draw_text(x, y, text);
}

// The font stays at mainosfont afterwards, so a caller that needs another one must set it again.
void draw_name_tag(double x, double y, std::string_view text, Colour colour, double drop) {
    pen().font = mainosfont;
    pen().halign = HAlign::centre;
    draw_shadowed_text(x, y, text, colour, drop);
    pen().halign = HAlign::left;
}

}  // namespace vyx
