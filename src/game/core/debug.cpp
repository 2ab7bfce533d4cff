/*
 * Holds aids for hunting bugs: text lines that fade out over the view, an entry in the bug log, a
 * switch for the alpha test and a frame-rate readout. The two shader objects depend on their
 * depths, one drawn behind the backdrop and so before it, the other in front of the fade and so
 * after it.
 */
#include "game/core/debug.hpp"

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/depths.hpp"
#include "game/core/text.hpp"

namespace vyx {

void scr_debug_text(const Entity& source, std::string_view text) {
    create<obj_debug_check_text>(source.position()).mytext = text;
}

void scr_bugs(std::string_view message) {
    const DateTime now = device().now();
    ini(bug_log_file)
        .set(fmt::format("{}/{}/{}", now.day, now.month, now.year),
             fmt::format("{}:{}:{}", now.hour, now.minute, now.second), message);
    trace(fmt::format("BUG: {}", message));
}

void obj_debug_check_text::on_create() {
    mask_index = spr_debug_line;
    depth = depths::popup;
    y = 0;
    make_way();
}

void obj_debug_check_text::make_way() {
    constexpr double line_height = 16;
    // One call lifts the line by 16 at most. A line that lands on an occupied place again moves on
    // with the next step's call.
    if (at_point<obj_debug_check_text>(position(), this)) y += line_height;
}

/// It fades in every frame, and rises once half gone.
void obj_debug_check_text::on_draw() {
    constexpr double fading_speed = 0.05;
    constexpr double rising_alpha = 0.5;
    if (current_view() != 0) return;
    // The alpha starts at 2, so the line is still at 1 after 20 frames, starts to rise at about
    // the 30th and is gone at about the 40th.
    alpha -= fading_speed;
    if (at_most(alpha, rising_alpha)) y += 1;
    const PenScope fading({.alpha = alpha, .font = pen().font});
    draw_shadowed_text(view().x + 5, view().bottom() - 14 - y, mytext, Colour::white, -1);
    if (at_most(alpha, 0)) destroy();
}

void obj_shaders_start::on_create() {
    depth = depths::backdrop + 1;
}

void obj_shaders_start::on_draw() {
    pen().alpha_test = 128;
}

void obj_shaders_end::on_create() {
    depth = depths::fade - 1;
    sample();
}

void obj_shaders_end::sample() {
    constexpr int frames_between_samples = 15;
    fos = round_even(device().unpaced_fps());
    sampling.set(frames_between_samples);
}

void obj_shaders_end::on_draw() {
    scr_text_outline_small(view().x + 32, view().y + 64, std::to_string(fos), Colour::black, Colour::orange);
}

}  // namespace vyx
