/*
 * Holds small helpers that the menus share for input, sound and drawing. Apart from the blood
 * stain, which keeps its picture and strength between calls, they hold no state of their own.
 */
#include "game/menus/widgets.hpp"

#include <algorithm>
#include <cmath>

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/sound.hpp"
#include "game/core/text.hpp"
#include "game/online/highscores.hpp"

namespace vyx {

void BloodSplat::spread(Vec2 at) {
    // A new picture is chosen only when the stain starts from nothing, so it doesn't change while
    // it grows.
    if (blood_alpha == 0) blood_image = one_of({2, 5, 6, 7});
    blood_alpha = std::min(blood_alpha + 0.1, 2.0);
    // The alpha test drops the faint pixels, so the stain spreads outwards as its opacity climbs.
    // It is full after 20 calls.
    const PenScope hard_edged({.blend = Blend::replace, .alpha_test = 64});
    draw_sprite(spr_menu_buttons, blood_image, at.x, at.y, {.tint = Colour::red, .alpha = blood_alpha / 2});
}

double fade_under_highscores(double alpha) {
    constexpr double step = 0.05;
    return std::clamp(alpha + (exists<obj_highscores>() ? -step : step), 0.0, 1.0);
}

void play_pick() {
    // Stopped first, so that quick picks don't pile up.
    stop_sound(snd_shotgun);
    scr_sound_play(snd_shotgun);
}

bool is_tap(int frames_held, Vec2 strayed) {
    constexpr double slack = 10;
    return frames_held < tap_frames && std::abs(strayed.x) < slack && std::abs(strayed.y) < slack;
}

int firm_push(const PadLine& line, int pad) {
    // Beyond 0.7 the stick decides; otherwise only a button press counts.
    return std::abs(pad_axis(pad, line.axis)) > 0.7 ? line.stick_push(pad) : line.press(pad);
}

void draw_pad_hint(PadButton button, Vec2 at, double alpha) {
    draw_sprite(spr_pad_buttons, static_cast<int>(button), at.x, at.y, {.alpha = alpha});
}

void draw_black_cover(double alpha) {
    // Covers room and view together, so no edge stays bare where one outgrows the other.
    if (above(alpha, 0)) fill_rectangle(room().box().joined(view().box()), Colour::black, alpha);
}

void draw_flickering_vignette() {
    draw_sprite_stretched(spr_damage_screen, 0, room().box(), Colour::black, one_of({0.6, 0.7}));
}

void draw_menu_box(const Box& box, double fill_alpha, double edge_alpha) {
    fill_rectangle(box, Colour::dark_grey, fill_alpha);
    draw_sprite_stretched(spr_menu_sheen, 0, box, Colour::white, fill_alpha);
    const PenScope edge({.colour = Colour::black, .alpha = edge_alpha});
    outline_rectangle(box.left, box.top, box.right, box.bottom);
}

void draw_long_text(Vec2 at, std::string_view text, double pitch) {
    for (const std::string_view line : split_lines(text)) {
        const bool in_view = at.y + pitch > view().y && at.y < view().bottom();
        if (in_view && !line.empty()) scr_text_outline_small(at.x, at.y, line);
        // Lines out of view still take up their height, or the visible ones would shift.
        at.y += pitch;
    }
}

}  // namespace vyx
