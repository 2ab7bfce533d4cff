/*
 * Drawing helpers shared by the editor's pages: plates, outlined text, backdrops, link arrows and
 * pieces. Those that change the pen do so within a PenScope, so the caller's settings come back
 * afterwards. Pieces go through draw_layers, either at their place on the map or fitted into a
 * square.
 */
#include "game/editor/drawing.hpp"

#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/text.hpp"

namespace vyx {
namespace {

// The head is never longer than the arrow itself. The line stops inside the head, 14.4 short of
// the tip for a head of 16, so that its blunt end does not show at the point.
void draw_arrow(Vec2 from, Vec2 to, double head) {
    const double back = direction_between(to, from);
    head = std::min(head, distance_between(from, to));
    draw_line(from, to + along(back, head * 0.9), 2);
    fill_triangle(to, to + along(back - 20, head), to + along(back + 20, head));
}

// The figure comes second, to stand in front of its marker, and shares its origin and style.
void draw_layers(const PiecePicture& picture, Vec2 origin, SpriteStyle style) {
    draw_sprite(picture.sprite, picture.frame, origin.x, origin.y, style);
    draw_sprite(picture.figure, 0, origin.x, origin.y, style);
}

}  // namespace

void draw_plate(const Box& box, Colour colour, double alpha) {
    const PenScope plain({.alpha = alpha});
    const Colour light = mix(colour, Colour::white, 0.08);
    const Colour shade = mix(colour, Colour::black, 0.25);
    // The face is one unit smaller on each side, which leaves the black beneath visible as a
    // border.
    const Box face = box.grown(-1);
    fill_rectangle(box, Colour::black, alpha);
    fill_gradient(face, light, light, shade, shade);
    fill_rectangle({face.left, face.top, face.right, face.top + 1}, Colour::white, 0.2 * alpha);
}

void draw_label(Vec2 centre, std::string_view text, Colour colour) {
    const PenScope centred({.font = font2, .halign = HAlign::centre, .valign = VAlign::middle});
    // Rounded so that the lettering sits on whole coordinates.
    scr_text_outline_small(round_even(centre.x), round_even(centre.y), text, Colour::black, colour);
}

void draw_paragraph(Vec2 corner, std::string_view text, double width) {
    const PenScope lettering({.font = font2});
    scr_text_outline_small(corner.x, corner.y, text, {.line_spacing = 16, .wrap_width = width},
                           editor_colours::dark);
}

void draw_page_background() {
    draw_sprite_stretched(spr_editor_page, 0, view().box());
}

void draw_backdrop(int choice, const Box& box) {
    const SpriteId far = theme(choice).backdrop;
    // The near layer is found by name, so its sprite must be called as the far one with "_near"
    // added. It is drawn second, over the far one.
    for (const SpriteId layer : {far, sprite_named(sprite_info(far).name + "_near")})
        draw_sprite_stretched(layer, 0, box);
}

void draw_link_arrow(Vec2 from, Vec2 to, double alpha) {
    const PenScope ink({.colour = Colour::black, .alpha = alpha});
    // Two black arrows, shifted to opposite sides and with a slightly larger head, form the
    // outline of the white one drawn over them.
    for (const Vec2 offset : {Vec2{2, 2}, Vec2{-2, -2}}) draw_arrow(from + offset, to + offset, 17);
    pen().colour = Colour::white;
    draw_arrow(from, to, 16);
}

// A wash replaces the picture's own tint instead of mixing with it; white means no wash.
void draw_piece(const PiecePicture& picture, Vec2 at, double alpha, Colour wash) {
    draw_layers(picture, at + picture.offset,
                {.tint = wash == Colour::white ? picture.tint : wash, .alpha = alpha});
}

// Shrinks the piece if its longer side would exceed the given one, but never enlarges it beyond
// the scale asked for: an area of 96 by 32 in a side of 48 is drawn at 0.5 at most. The frame's
// area is centred, not the sprite's origin, and the picture's offset plays no part. The figure is
// not measured.
void draw_piece_fitted(const PiecePicture& picture, Vec2 centre, double scale, double side) {
    const Box area = sprite_info(picture.sprite).frames.at(picture.frame).area;
    scale = std::min(scale, side / std::max(area.width(), area.height()));
    draw_layers(picture, centre - area.centre() * scale,
                {.xscale = scale, .yscale = scale, .tint = picture.tint});
}

}  // namespace vyx
