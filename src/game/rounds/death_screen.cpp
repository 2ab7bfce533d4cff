/*
 * Runs the restart and quit buttons as two entities of one class, told apart by `choice`. A step
 * either drives the open quit question or reads the pad and the mouse, never both. The fade
 * advances while drawing, and the global `ask_question` hides the buttons and disarms the A button
 * while a dialog is up.
 */
#include "game/rounds/death_screen.hpp"

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/depths.hpp"
#include "game/core/dialog.hpp"
#include "game/core/globals.hpp"
#include "game/rounds/level_counter.hpp"

namespace vyx {
namespace {

constexpr Vec2 offset_from_centre{64, 120};
constexpr double bottom_margin = 28;  ///< Keeps the buttons inside half a split screen.
constexpr double resting_alpha = 0.8;
constexpr double fade_step = 0.1;
constexpr double selected_scale = 1.3;

}  // namespace

// On a gamepad restart starts out selected and quit does not, so a press of A acts on one button
// only.
void show_death_buttons() {
    create<obj_dead_buttons>().pad_selected = on_gamepad();
    create<obj_dead_buttons>().choice = obj_dead_buttons::Choice::quit;
}

void obj_dead_buttons::on_create() {
    sprite_index = spr_dead_buttons;
    depth = depths::panel;
    image_speed = 0;
    image_alpha = 0;
}

void obj_dead_buttons::on_step() {
    visible = !pause_requested();
    take_place();
    // Drops a press of A made while a dialog is up, so its release does not activate a button.
    // Only a new press sets this again.
    if (global().ask_question) x_can = false;

    if (ask) {
        confirm_quit();
    } else if (accepts_play_input()) {
        read_pad();
        if (mouse_released() && under_mouse()) activate();
    }
}

void obj_dead_buttons::take_place() {
    const Vec2 centre = view().centre();
    x = choice == Choice::restart ? centre.x - offset_from_centre.x : centre.x + offset_from_centre.x;
    // The higher of two places wins. In a view from 0 to 480 that is 360, not 452; in one from 0
    // to 200 it is 172, not 220.
    y = std::min(centre.y + offset_from_centre.y, view().bottom() - bottom_margin);
}

/// Both buttons see the same push and flip together, which moves the selection to the other.
void obj_dead_buttons::read_pad() {
    const int pad = player1_pad();
    const bool pushed = round_even(pad_axis(pad, PadAxis::left_x)) != 0;
    // A stick held to one side moves the selection once, as the latch is rearmed only with the
    // stick at its centre.
    axis_change.rearm(!pushed);
    if ((pushed || pad_pressed(pad, PadButton::left) || pad_pressed(pad, PadButton::right)) &&
        axis_change.spend())
        pad_selected = !pad_selected;
    if (!pad_selected) return;
    if (pad_pressed(pad, PadButton::a)) x_can = true;
    // The exchange clears the flag, so one press gives at most one activation.
    if (pad_released(pad, PadButton::a) && std::exchange(x_can, false)) activate();
}

void obj_dead_buttons::activate() {
    if (choice == Choice::restart) {
        restart_room();
    } else {
        ask = true;  // The question opens in the next step, so that this release cannot answer it.
    }
}

void obj_dead_buttons::confirm_quit() {
    // With neither answer given, `ask` stays set and the question is put again in the next step.
    const Answer answer = scr_show_question("Are you sure?", ask);
    if (answer == Answer::first) {
        leave_game();
    } else if (answer == Answer::second) {
        ask = false;
        close_dialog();
    }
}

void obj_dead_buttons::on_draw() {
    // Drawing in one view only also keeps the fade at one advance a frame when the screen is
    // split.
    if (current_view() != 0) return;
    take_place();
    fade();
    if (global().ask_question) return;
    const double scale = pad_selected ? selected_scale : 1;
    // Dividing by the resting alpha makes a selected button fully opaque at rest: 0.8 / 0.8 is 1.
    draw_sprite(sprite_index, static_cast<int>(choice), x, y,
                {.xscale = scale,
                 .yscale = scale,
                 .alpha = pad_selected ? image_alpha / resting_alpha : image_alpha});
}

/// Comes in from nothing, and lights up while it is pressed.
void obj_dead_buttons::fade() {
    if (mouse_held() && under_mouse()) {
        image_alpha = std::min(image_alpha + fade_step, 1.0);
    } else if (above(image_alpha, resting_alpha)) {
        image_alpha -= fade_step;
    }
    // Runs after either branch, so a button held below the resting alpha gains two steps: 0.3
    // becomes 0.5.
    if (below(image_alpha, resting_alpha)) image_alpha += fade_step;
}

}  // namespace vyx
