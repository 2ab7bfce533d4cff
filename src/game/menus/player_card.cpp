/*
 * Draws the player's card and the fading description of a game mode. The card takes the outfit,
 * favourite gun and experience once, when created, so later changes to these don't show on it;
 * name, level and daily task are read in every frame. Its layers depend on their order, since the
 * figure has to stand behind the bands that carry the texts.
 */
#include "game/menus/player_card.hpp"

#include <algorithm>

#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/globals.hpp"
#include "game/core/rank.hpp"
#include "game/core/text.hpp"
#include "game/menus/widgets.hpp"
#include "game/player/figure.hpp"
#include "game/weapons/customisation.hpp"
#include "game/weapons/weapon_table.hpp"

namespace vyx {

namespace {

constexpr double text_left = 20;

// Frames of `spr_player_card`: the figure stands in a window between two bands, which carry the texts.
constexpr int window_frame = 0;
constexpr int bands_frame = 1;

/// Keeps the figure's head clear of the upper band. The lower one hides its legs.
constexpr double portrait_drop = 17;

void draw_value(double x, double y, std::string_view value) {
    scr_text_outline_small(x, y, value, Colour::black, Colour::lime);
}

// The value starts where the label ends, measured in the current font, so the font must be set
// before the call.
void draw_field(double y, std::string_view label, std::string_view value) {
    scr_text_outline_small(text_left, y, label);
    draw_value(text_left + text_width(label), y, value);
}

}  // namespace

void PlayerCard::on_create() {
    outfit = player_outfit();
    gun_ico1 = weapon_info(scr_fav_weapon()).sprite;
    // In percent: 50 points of 200 give 25. The lower limits of 1 prevent a division by zero and
    // leave a sliver of bar at no experience, and 100.0 keeps the division from dropping the
    // fraction.
    xp_bar = 100.0 * std::max(global().rank_xp(), 1) / std::max(xp_for_next_rank(), 1);
}

void PlayerCard::on_draw() {
    const Box panel{8, 40, 196, room().height - 74};
    draw_menu_box(panel, 0.8);
    draw_sprite(spr_player_card, window_frame, panel.left, panel.top);
    draw_figure();
    // Has to follow the figure, so that the lower band covers its legs.
    draw_sprite(spr_player_card, bands_frame, panel.left, panel.top);
    draw_texts();
    draw_sprite(spr_xp_bar, 0, text_left, 168);
    // The same bar in red over the plain one, shortened to the share reached: 25 percent gives a
    // scale of 0.25. The cap stops it from running past the end when the experience exceeds what
    // the rank needs.
    draw_sprite(spr_xp_bar, 0, text_left, 168, {.xscale = std::min(xp_bar / 100, 1.0), .tint = Colour::red});
}

void PlayerCard::draw_figure() const {
    constexpr Vec2 at{40, 104 + portrait_drop};
    constexpr double scale = 2;
    draw_standing_figure(
        {.at = at, .body = spr_player_stand, .xscale = scale, .yscale = scale, .outfit = outfit});
    // Uses the figure's point and scale, so the two must change together or the gun leaves the
    // hands.
    draw_gun({.sprite = gun_ico1, .at = at, .yscale = scale}, outfit.sleeves, scale);
}

void PlayerCard::draw_texts() const {
    const Globals& g = global();
    const PenScope small_print({.font = font0});
    draw_field(48, "Name: ", g.rank_name);
    draw_field(145, fmt::format("Level: {}, ", g.rank_level()), rank_title(g.rank_level()));

    constexpr double task_y = 186;
    const DateTime today = device().now();
    const std::string heading = fmt::format("Day {}.{}.{} Daily task:", today.month, today.day, today.year);
    scr_text_outline_small(text_left, task_y, heading);
    // The heading's measured height puts the task right below it. An empty task counts as
    // accomplished.
    draw_value(text_left, task_y + text_height(heading),
               g.task.empty() ? "Daily mission accomplished" : g.task);
}

void obj_mode_info::on_create() {
    sprite_index = spr_mode_info;
    image_speed = 0;
    image_alpha = 0;
}

void obj_mode_info::on_draw() {
    // The fade advances here, ten frames from end to end, and must come before the early return.
    // Otherwise a hidden text could never start to appear.
    image_alpha = std::clamp(image_alpha + (fade ? 0.1 : -0.1), 0.0, 1.0);
    if (at_most(image_alpha, 0)) return;
    draw_self();
    const PenScope lettering({.alpha = image_alpha, .font = font_menu});
    draw_shadowed_text(23, 200, my_info, Colour::white, 2);
}

}  // namespace vyx
