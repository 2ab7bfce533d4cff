#pragma once

#include <string_view>

#include "engine/gfx/draw.hpp"

// The small things that the tabs of the player room are drawn with.
namespace vyx {

/// Frames of `spr_skills`. The plates and the plus share an origin: the left end of a row.
namespace row_image {
inline constexpr int skill_plate = 0;
inline constexpr int plus = 1;
inline constexpr int track_plate = 2;
inline constexpr int reset_plate = 3;
inline constexpr int handyman = 4;
}  // namespace row_image

/// Rows of skills and of tracks stand this far apart, and a click counts from `row_reach` above each.
inline constexpr double row_pitch = 33;
inline constexpr double row_reach = 10;

/// Both scales at once.
constexpr SpriteStyle scaled(double scale, Colour tint = Colour::white, double alpha = 1) {
    return {.xscale = scale, .yscale = scale, .tint = tint, .alpha = alpha};
}

/// The name of the chosen thing, on its label at the top of the window.
void draw_heading(double x, std::string_view name);
/// Small print, centred on `at.x`.
void draw_description(Vec2 at, std::string_view text, Colour colour = Colour::white);
/// A number and a spinning coin on a dark plate.
void draw_price(Vec2 centre, int price);

/// `way` is -1 for up and 1 for down.
void draw_scroll_arrow(Vec2 at, int way);
/// The badges of an icon.
void draw_lock(Vec2 icon_centre);
void draw_tick(Vec2 icon_centre, Colour tint = Colour::white);

/// A row's name at `left` and its level out of the most at `level_x`.
void draw_row_texts(Vec2 left, std::string_view name, double level_x, int level, int most);
/// The bar that marks the pad's row.
void draw_row_cursor(double left, double right, double y);

}  // namespace vyx
