/*
 * Paints one menu button in layers: plate, state marks, label, then icons, so the later layers lie
 * over the earlier. The plate's highlight takes its strength from the blood splat, which `on_draw`
 * spreads or wipes only after the plate is done, so a change to the splat shows on the highlight
 * from the next frame. Positions are offsets from the button's middle, and the fade follows
 * `image_alpha`.
 */
#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/globals.hpp"
#include "game/menus/menu_button.hpp"

namespace vyx {

namespace {

/// A bar with a slanted end on either side, measured from the button's middle.
struct PlateShape {
    Box bar;
    // How far the upper corner reaches out beyond the bar. The lower corner stays flush with it,
    // so the end leans.
    double left_slant;
    double right_slant;
};

// Larger than the face by 2 at the sides and the bottom and by 1 at the top. Drawn first, it shows
// as a thin border.
constexpr PlateShape rim{{-82, -17, 82, 18}, 12, 16};
constexpr PlateShape face{{-80, -16, 80, 16}, 12, 16};

/// An end that is fixed to the screen's edge runs on to it, and is not slanted.
void fill_plate(const PlateShape& shape, Vec2 at, bool fixed_left, bool fixed_right, const Pen& paint) {
    const PenScope painted(paint);
    const Box bar = shape.bar.moved(at);
    // The larger of the two right ends is taken, so a button that overhangs the room is not cut
    // short. In a room 800 wide, a face at x 704 ends at 800 rather than 784.
    fill_rectangle(fixed_left ? 0 : bar.left, bar.top,
                   fixed_right ? std::max(room().width, bar.right) : bar.right, bar.bottom);
    if (!fixed_left)
        fill_triangle({bar.left - shape.left_slant, bar.top}, {bar.left, bar.top}, {bar.left, bar.bottom});
    if (!fixed_right)
        fill_triangle({bar.right, bar.top}, {bar.right + shape.right_slant, bar.top},
                      {bar.right, bar.bottom});
}

// With a gamepad the difficulty button gets a pad hint at almost the same spot, so the icon gives
// way to it.
bool has_info_icon(MenuAction action) {
    return action == MenuAction::multiplayer || action == MenuAction::carnage ||
           action == MenuAction::challenge || (action == MenuAction::difficulty && !on_gamepad());
}

}  // namespace

void obj_menu_button::on_draw() {
    draw_plate();
    if (button == MenuAction::nothing)
        draw_sprite(sprite_index, image_index, x, y, {.tint = Colour::blue, .alpha = image_alpha});
    // The focus counts only once the button has begun to appear; the pointer needs no such test
    // here.
    if ((seelected && above(image_alpha, 0)) || hovered()) {
        splat.spread(position());
    } else {
        splat.wipe();
    }
    if (const auto tab = player_tab(); tab && player_tab_shown(*tab))
        draw_sprite(sprite_index, button_image::tab_marker, x, y, {.alpha = 0.8});
    draw_label();
    draw_icons();
}

void obj_menu_button::draw_plate() const {
    const bool left = anchor() == Anchor::left;
    const bool right = anchor() == Anchor::right;
    // Doubled, so the plate is solid when the label is still at half its alpha.
    const double alpha = 2 * image_alpha;
    fill_plate(rim, position(), left, right, {.colour = Colour::black, .alpha = alpha});
    fill_plate(face, position(), left, right, {.colour = Colour::dark_grey, .alpha = alpha});
    // Focus alone lights a plate on the right edge; elsewhere the button must also count as
    // selected. A strength of 0.25 already gives full alpha.
    if ((seelected && (right || selected)) || pointer_in_zone())
        fill_plate(face, position(), left, right, {.colour = Colour::grey, .alpha = 4 * splat.strength()});
    // The anchor's number is the sprite's frame (left 0, none 1, right 2), so the order of the
    // enum must match the sprite.
    draw_sprite(spr_menu_plate, static_cast<int>(anchor()), x, y, {.alpha = alpha});
}

void obj_menu_button::draw_label() const {
    const PenScope lettering({.alpha = image_alpha, .font = font_menu});
    const Vec2 at{x + shake, y - 11 + shake};
    const int length = character_count(text);
    if (button == MenuAction::bots) {
        draw_text(at.x - 8 * length, at.y, fmt::format("{}: {}", text, global().botti));
    } else if (button == MenuAction::difficulty) {
        pen().halign = HAlign::centre;
        draw_text(at.x, at.y, on_easy() ? "EASY" : "NORMAL");
    } else {
        // Centres by a fixed half width per character: a label of 4 starts 20 to the left. The
        // length includes padding blanks, which therefore push the text further left; only the
        // comparison ignores them.
        draw_text(at.x - (trimmed(text) == "MULTIPLAYER" ? 4 : 5) * length, at.y, text);
    }
}

void obj_menu_button::draw_icons() const {
    const auto draw_icon = [this](int frame, double offset, bool greyed) {
        draw_sprite(spr_small_menu_buttons, frame, x + offset, y,
                    {.tint = greyed ? Colour::grey : Colour::white, .alpha = image_alpha});
    };
    if (button == MenuAction::challenge && global().rank_level() < challenge_rank)
        draw_sprite(sprite_index, button_image::lock, x, y, {.alpha = image_alpha});
    if (has_info_icon(button)) draw_icon(small_button::info, -64, false);
    if (button == MenuAction::bots) {
        // Each button greys out at the limit it can't pass: 0 for less, `max_bots` for more.
        draw_icon(small_button::less, -64, global().botti == 0);
        draw_icon(small_button::more, 64, global().botti == max_bots);
    }
    if (!on_gamepad()) return;
    if (button == MenuAction::difficulty || button == MenuAction::player)
        draw_pad_hint(PadButton::y, {x - 59, y}, image_alpha);
    if (button == MenuAction::highscores) draw_pad_hint(PadButton::y, {x - 91, y}, image_alpha);
}

}  // namespace vyx
