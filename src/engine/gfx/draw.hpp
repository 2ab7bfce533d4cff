#pragma once

#include <string_view>

#include "engine/assets/ids.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/image.hpp"
#include "engine/math/geometry.hpp"

// Drawing, in room coordinates. Calls only record into the frame's draw list, and outside the draw phase they
// do nothing. Alpha is clamped to 0..1.

namespace vyx {

enum class HAlign { left, centre, right };
enum class VAlign { top, middle, bottom };

enum class Blend {
    normal,
    add,
    subtract,  ///< Takes the source's colour and alpha away from what is there.
    replace,   ///< No blending: with an alpha test, a hard-edged shape.
};

/// What persists from one draw call to the next, and from frame to frame.
struct Pen {
    Colour colour = Colour::white;  ///< Of text and shapes; a sprite brings its own tint.
    double alpha = 1;               ///< Of text and shapes; a sprite brings its own alpha.
    FontId font = FontId::none;     ///< With none, the catalog's first font.
    HAlign halign = HAlign::left;
    VAlign valign = VAlign::top;
    Blend blend = Blend::normal;
    int alpha_test = 0;  ///< Pixels whose alpha, 0 to 255, is below this are left out.
};

Pen& pen();

/// Puts the pen back as it was when the scope began. Given a pen, it also draws with that one meanwhile.
class PenScope {
public:
    PenScope() = default;
    explicit PenScope(const Pen& meanwhile) { pen() = meanwhile; }
    ~PenScope() { pen() = saved_; }
    PenScope(const PenScope&) = delete;
    PenScope& operator=(const PenScope&) = delete;

private:
    Pen saved_ = pen();
};

struct SpriteStyle {
    double xscale = 1;
    double yscale = 1;
    double angle = 0;
    Colour tint = Colour::white;
    double alpha = 1;
};

/// Draws a frame with its origin at (x, y). The frame is rounded down and wraps both ways.
void draw_sprite(SpriteId sprite, double frame, double x, double y, const SpriteStyle& style = {});
/// Draws `part` of a frame, measured from the sprite's top left corner, with that part's corner at (x, y).
void draw_sprite_part(SpriteId sprite, double frame, const Box& part, double x, double y,
                      const SpriteStyle& style = {});
/// Fits the whole sprite into a box, whatever its origin.
void draw_sprite_stretched(SpriteId sprite, double frame, const Box& area, Colour tint = Colour::white,
                           double alpha = 1);

enum class Tiling { across, both_ways };
/// Repeats a frame over the view being drawn, one copy having its origin at (x, y).
void draw_sprite_tiled(SpriteId sprite, double frame, double x, double y, Tiling tiling = Tiling::both_ways,
                       const SpriteStyle& style = {});

struct TextStyle {
    double xscale = 1;
    double yscale = 1;
    double angle = 0;
    double line_spacing = 0;  ///< 0: the font's own.
    double wrap_width = 0;    ///< 0: lines break only at "#" and at line endings.
};

/// Draws with the pen's font, colour, alpha and alignment.
void draw_text(double x, double y, std::string_view text, const TextStyle& style = {});
/// The size that `draw_text` would cover before turning.
double text_width(std::string_view text, const TextStyle& style = {});
double text_height(std::string_view text, const TextStyle& style = {});

// Shapes take the pen's alpha, and its colour unless they are given their own. Corners come in any order.

void fill_rectangle(double x1, double y1, double x2, double y2);
void fill_rectangle(const Box& box, Colour colour, double alpha);
/// Corner colours run clockwise from the top left.
void fill_gradient(const Box& box, Colour top_left, Colour top_right, Colour bottom_right,
                   Colour bottom_left);
void outline_rectangle(double x1, double y1, double x2, double y2);
void draw_line(Vec2 from, Vec2 to, double width = 1);
void draw_line(Vec2 from, Vec2 to, Colour from_colour, Colour to_colour, double width = 1);
void fill_circle(Vec2 centre, double radius);
void fill_circle(Vec2 centre, double radius, Colour inner, Colour outer);
void outline_circle(Vec2 centre, double radius);
void fill_triangle(Vec2 a, Vec2 b, Vec2 c);

/// The surface as the last finished frame left it.
Image capture_screen();
/// In a draw handler: the surface with what this frame has drawn until now.
Image capture_drawn_so_far();
/// The colour that the last finished frame has at a point of the room. As slow as a capture.
Colour screen_colour_at(Vec2 point);

}  // namespace vyx
