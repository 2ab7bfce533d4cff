/*
 * Queues popups through a count in the level counter: each takes the next number when created and
 * lowers the count when destroyed. With three waiting, number 3 meets the count and plays first,
 * then 2, then 1. Each grows while it comes up from below, then shrinks upwards and destroys
 * itself.
 */
#include "game/progression/points_popup.hpp"

#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/depths.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/haptics.hpp"
#include "game/core/pause.hpp"
#include "game/core/text.hpp"
#include "game/rounds/level_counter.hpp"

namespace vyx {

namespace {

constexpr double full_scale = 2;

}  // namespace

void obj_vyx_points_ingame::on_create() {
    depth = depths::popup;
    sprite_index = spr_vyx_points_icon;
    image_index = 5;
    // A negative rise lies below the resting place; grow() halves it away.
    rise = -640 / scr_delta_time();
    scr_vibration(Haptic::points);
    if (auto* counter = find<obj_level_counter>()) point_order = ++counter->point_order;
}

void obj_vyx_points_ingame::on_destroy() {
    if (auto* counter = find<obj_level_counter>()) --counter->point_order;
}

/// An older popup may have ended meanwhile, which leaves this one's number above the count.
bool obj_vyx_points_ingame::may_start() const {
    const auto* counter = find<obj_level_counter>();
    return !counter || (point_order >= counter->point_order && !counter->show_trophy && !counter->promoted);
}

void obj_vyx_points_ingame::on_step() {
    image_speed = 0;
    // Once the scale has left 0 the queue is not asked again, so a newer popup does not stop this
    // one midway.
    if (scr_check_pause() || (scale == 0 && !may_start())) return;
    if (!shrinking) grow();
    // Tested afresh, since grow() may just have ended the growth.
    if (shrinking) shrink();
    image_speed = std::min(scr_delta_ext(2.4 - scale), 1.0);
    image_angle -= scr_delta_ext(2 * (3 - scale));
}

void obj_vyx_points_ingame::grow() {
    scale += (full_scale - scale) / scaled_frames(4);
    rise /= 2;
    shrinking = at_least(scale, full_scale);
}

void obj_vyx_points_ingame::shrink() {
    rise += 2 * scr_delta_time();
    // From 2 this runs 1.25, 0.78, 0.49, 0.31, 0.19, and the fifth step ends the popup.
    scale /= 1.6;
    if (at_most(scale, 0.2)) destroy();
}

void obj_vyx_points_ingame::on_draw() {
    if (current_view() != 0 || scale == 0) return;
    // Lower in a split screen, whose top edge would cut it in half.
    const double resting_height = std::min(86.0, view().height / 2 - 36);
    const Vec2 at = view().centre() - Vec2{0, resting_height + rise};
    // The scale goes on towards 2, but the icon is fully opaque from 1.
    const double alpha = std::min(scale, 1.0);
    draw_sprite(sprite_index, image_index, at.x + 4, at.y + 4,
                {scale, scale, image_angle, Colour::black, alpha / 2});
    draw_sprite(sprite_index, image_index, at.x, at.y, {scale, scale, image_angle, Colour::white, alpha});
    const PenScope lettering({.font = font_menu, .halign = HAlign::centre, .valign = VAlign::middle});
    scr_text_size(at.x, at.y, std::to_string(coins), scale);
}

}  // namespace vyx
