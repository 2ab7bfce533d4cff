/*
 * Runs one page in a fixed order on each step: the slide, then dialogs, then the pad, which
 * reaches read_pad() only with focus and no dialog.
 */
#include "game/progression/tab.hpp"

#include <utility>

#include "engine/engine.hpp"

namespace vyx {

// back_out() may lead out one level at a time, so it is repeated; an override must in the end
// reach Tab::back_out(), or the loop never finishes.
void Tab::show(bool shown) {
    visible = shown;
    while (!shown && selected) back_out();
}

void Tab::take_focus() {
    selected = true;
    just_selected = true;
}

bool Tab::clicked(Trigger trigger) {
    return trigger == Trigger::press ? mouse_pressed() : mouse_released();
}

bool Tab::pad_tapped(PadButton button) {
    return pad_pressed(player1_pad(), button);
}

void Tab::on_create() {
    image_speed = 0;
}

void Tab::on_input() {
    if (takes_input()) read_pointer();
}

void Tab::on_step() {
    slide();
    // Settled before clerk.step(), so the button that closes a dialog does not also work the tab.
    const bool pad_is_ours = selected && !std::exchange(just_selected, false) && takes_input();
    clerk.step();
    if (!pad_is_ours) {
        stick.disarm();
    } else if (pad_released(player1_pad(), PadButton::b)) {
        back_out();
    } else {
        read_pad();
    }
}

void Tab::slide() {
    constexpr double parking_x = -64;
    x = visible ? round_even((x + xstart) / 2) : parking_x;
}

}  // namespace vyx
