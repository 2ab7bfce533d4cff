/*
 * Scrolls one tall page by stick, drag or flick, and draws its text and pictures from the same
 * `y`, so that they move together. Each step applies the stick, then a drag, then the limits, and
 * last the glide that follows a release.
 */
#include "game/menus/help.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/globals.hpp"
#include "game/menus/widgets.hpp"

namespace vyx {

namespace {

// The lowest `y`. The last row of the text, row 109 counted from 0, lies 109 * 32 = 3488 down and
// so stops 68 under the top.
constexpr double page_end = -3420;
constexpr double line_pitch = 32;
constexpr double stick_scroll_speed = 10;  ///< For the stick pushed all the way.
constexpr double grip_growth = 0.25;       ///< Of `hold_factor`, for each frame held.
constexpr double zombie_frame_speed = 0.45;
constexpr std::array headline_heights{50, 450, 980, 1440};

struct Specimen {
    SpriteId sprite;
    double height;
};

constexpr std::array specimens{Specimen{spr_civil_zombie1, 1500}, Specimen{spr_crazy_zombie, 1835},
                               Specimen{spr_zombie_mummy, 2230}, Specimen{spr_fat_zombie, 2540},
                               Specimen{spr_swat_zombie, 2845}};

}  // namespace

void obj_help::on_create() {
    text = help_text();
    settling.set(2);
}

void obj_help::on_step() {
    if (!pad_down.centred(player1_pad())) y -= pad_axis(player1_pad(), PadAxis::left_y) * stick_scroll_speed;
    if (can_drag) follow_pointer();
    y = std::clamp(y, page_end, 0.0);
    if (mouse_released()) flicked = true;
    if (flicked && hold_factor != 0) glide();
    zombie_frame += zombie_frame_speed;
}

void obj_help::follow_pointer() {
    if (mouse_pressed()) {
        grab_y = mouse().y;
        grabbed_at = y;
        hold_factor = 1;
        flicked = false;
    }
    // A pointer that was down before dragging was allowed has made no press here, so `hold_factor`
    // is still 0 and the page stays put.
    if (!mouse_held() || hold_factor == 0) return;
    hold_factor += grip_growth;
    flick_speed = grab_y - mouse().y;
    y = grabbed_at - flick_speed;
}

void obj_help::glide() {
    // The speed starts as the whole distance dragged, and a longer hold brakes harder: four held
    // frames give 1 + 4 * 0.25 = 2, so a drag of 80 glides on by 40, 20, 10.
    flick_speed /= hold_factor;
    y -= flick_speed;
    if (about(flick_speed, 0)) flicked = false;
}

void obj_help::on_draw() {
    const PenScope lettering({.font = font_help});
    draw_long_text(position(), text, line_pitch);

    const double middle = x + view().width / 2;
    for (int frame = 0; const double height : headline_heights)
        draw_sprite(spr_help_headlines, frame++, middle, y + height);
    for (const auto& [sprite, height] : specimens) draw_sprite(sprite, zombie_frame, middle, y + height);
}

}  // namespace vyx
