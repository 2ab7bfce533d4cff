/*
 * Draws the captions, prices, marks and rows that tabs share; the functions keep no state of their
 * own and take their places from the caller.
 */
#include "game/progression/tab_drawing.hpp"

#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/text.hpp"
#include "game/menus/widgets.hpp"

namespace vyx {

void draw_heading(double x, std::string_view name) {
    constexpr double y = 62;
    draw_sprite(spr_tab_label, 0, x, y);
    const PenScope lettering({.font = font_heading, .halign = HAlign::centre, .valign = VAlign::middle});
    scr_text_outline_small(x, y, name, Colour::black, Colour::green);
}

void draw_description(Vec2 at, std::string_view text, Colour colour) {
    const PenScope lettering({.font = mainosfont, .halign = HAlign::centre});
    scr_text_outline_small(at.x, at.y, text, Colour::black, colour);
}

void draw_price(Vec2 centre, int price) {
    constexpr double coin_width = 14;
    const PenScope lettering({.font = font0, .valign = VAlign::middle});
    const std::string digits = std::to_string(price);
    // Digits and coin are centred as one: digits 40 wide give a half of 27, so the text starts at
    // -27, the coin is placed at 21 and the backing runs from -30 to 30.
    const double half = (text_width(digits) + coin_width) / 2;
    fill_rectangle(Box{-half - 3, -8, half + 3, 8}.moved(centre), Colour::black, 0.5);
    scr_text_outline_small(centre.x - half, centre.y, digits);
    // Half the frame number advances the coin by one image every two frames.
    draw_sprite(spr_small_vyx_ico, static_cast<double>(frame_number()) / 2, centre.x + half - 6, centre.y,
                scaled(0.5));
}

void draw_scroll_arrow(Vec2 at, int way) {
    // One image serves both ways, turned by -90 for up and 90 for down.
    draw_sprite(spr_small_menu_buttons, small_button::scroll, at.x, at.y, {.angle = 90.0 * way});
}

void draw_lock(Vec2 icon_centre) {
    draw_sprite(spr_menu_buttons, button_image::lock, icon_centre.x, icon_centre.y + 18, scaled(0.5));
}

void draw_tick(Vec2 icon_centre, Colour tint) {
    draw_sprite(spr_thick, 0, icon_centre.x, icon_centre.y, {.tint = tint});
}

// Sets the font without a PenScope, so font2 is still on the pen after the call.
void draw_row_texts(Vec2 left, std::string_view name, double level_x, int level, int most) {
    const double y = left.y - 6;
    pen().font = skillfont;
    draw_shadowed_text(left.x, y, name, Colour::white, 2);
    pen().font = font2;
    draw_shadowed_text(level_x, y, fmt::format("{}/{}", level, most), Colour::white, 2);
}

// Call it before the row's texts are drawn, or the dark bar would cover them. It reaches 13 above
// y and 19 below.
void draw_row_cursor(double left, double right, double y) {
    const Box bar{left, y - 13, right, y + 19};
    fill_rectangle(bar, Colour::black, 0.6);
    const PenScope edge({.colour = Colour::orange});
    outline_rectangle(bar.left, bar.top, bar.right, bar.bottom);
}

}  // namespace vyx
