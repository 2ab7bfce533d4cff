#pragma once

#include <string_view>

#include "game/editor/catalogue.hpp"

// What the editor's tool bar, pages and aids are drawn with.

namespace vyx {

namespace editor_colours {
inline constexpr Colour dark = rgb(29, 34, 46);
inline constexpr Colour plate = rgb(58, 68, 84);
inline constexpr Colour lit_plate = rgb(116, 131, 150);
inline constexpr Colour dim_text = rgb(165, 176, 190);
inline constexpr Colour green = rgb(79, 143, 69);
inline constexpr Colour red = rgb(214, 44, 40);
inline constexpr Colour blue = rgb(60, 140, 255);
}  // namespace editor_colours

/// Frames of `spr_shortcut_icons`.
enum class Shortcut {
    search,
    save,
    erase,
    download,
    new_map,
    export_map,
    test,
    load,
    share,
    up_vote,
    down_vote
};

/// A bevelled box with a black edge.
void draw_plate(const Box& box, Colour colour, double alpha = 1);

/// Outlined text, centred on a point.
void draw_label(Vec2 centre, std::string_view text, Colour colour = Colour::white);

/// Outlined text that runs from a top left corner in lines of that width.
void draw_paragraph(Vec2 corner, std::string_view text, double width);

/// Covers the map, for a page to be drawn on.
void draw_page_background();

/// The backdrop of a background choice, fitted into a box.
void draw_backdrop(int choice, const Box& box);

/// From a secondary spawn to its door.
void draw_link_arrow(Vec2 from, Vec2 to, double alpha);

/// With `wash`, in that colour in place of its own.
void draw_piece(const PiecePicture& picture, Vec2 at, double alpha, Colour wash = Colour::white);

/// Centred on a point, at that scale or as much smaller as it takes to fit a square.
void draw_piece_fitted(const PiecePicture& picture, Vec2 centre, double scale, double side);

}  // namespace vyx
