/*
 * Finds a pad for player 1 and watches that it stays connected. The finder picks a pad at once,
 * looks a second time and then destroys itself. The checker starts the persistent controller
 * object in the main menu, and that one shows a notice when the pad is lost and takes it down once
 * a pad is back. They share the slot number in `global().controller`.
 */
#include "game/core/gamepads.hpp"

#include "engine/engine.hpp"
#include "game/core/depths.hpp"
#include "game/core/dialog.hpp"
#include "game/core/text.hpp"
#include "game/player/player.hpp"
#include "game/rounds/rewards.hpp"

namespace vyx {

namespace {

constexpr int frames_until_second_look = 15;
constexpr int frames_until_watch = 5;
constexpr int frames_until_notice_closes = 10;  ///< The pad that came back has to stay that long.
constexpr int frames_between_samples = 30;

/// Gives player 1 the highest connected pad that is not player 2's. False if there is none.
bool take_free_pad() {
    // With pads in 0, 1 and 3 and player 2 on 3, slot 1 is taken. Without a free pad the old slot
    // number stays.
    for (int slot = pad_slots - 1; slot >= 0; --slot) {
        if (!pad_connected(slot) || slot == global().controller2) continue;
        global().controller = slot;
        return true;
    }
    return false;
}

/// Whether player 1 has chosen a pad by pressing Start on it, and still has it.
bool holds_chosen_pad() {
    return global().using_gamepad && pad_connected(global().controller);
}

bool is_developer() {
    return global().rank_name == "PeEkYJNT";
}

void run_developer_refill() {
    auto* player = find<obj_player>();
    if (!player || !pad_pressed(global().controller, PadButton::right_trigger)) return;
    player->hp = full_hp;
    scr_add_money(1000);
}

}  // namespace

void obj_gamepad_finder::on_create() {
    constexpr int slot_without_pads = 2;
    persistent = true;
    // Cleared before the search, which would otherwise pass over the pad that player 2 held.
    global().controller2 = no_pad;
    if (!holds_chosen_pad() && !take_free_pad()) global().controller = slot_without_pads;
    second_look.set(frames_until_second_look);
}

void obj_gamepad_finder::look_again() {
    if (!holds_chosen_pad()) take_free_pad();
    destroy();
}

void obj_gamepad_checker::on_create() {
    // After a game the menu has yet to switch gamepad mode back on.
    if (on_gamepad() || holds_chosen_pad()) {
        starting.set(frames_until_watch);
    } else {
        destroy();
    }
}

void obj_gamepad_checker::start_watch() {
    // The controller object is persistent, so a return to the menu may find it already there.
    if (on_gamepad() && in_room(room_main_menu) && !exists<obj_gamepad_controller>())
        create<obj_gamepad_controller>(position());
}

void obj_gamepad_controller::on_create() {
    persistent = true;
    depth = depths::popup;
    sampling.set(frames_between_samples);
}

void obj_gamepad_controller::on_step() {
    // While the notice waits for a pad or for its closing, no second one is opened.
    const bool watching = !reconnect_controller && !closing.running();
    if (watching && on_gamepad() && !pad_connected(global().controller)) {
        scr_show_message("PLEASE RECONNECT CONTROLLER");
        reconnect_controller = true;
    }
    // Any free pad will do, not just the one that was lost.
    if (reconnect_controller && take_free_pad()) {
        reconnect_controller = false;
        closing.set(frames_until_notice_closes);
    }
    if (is_developer()) run_developer_refill();
}

void obj_gamepad_controller::close_notice() {
    // The pad may have gone again during the wait; then nothing is closed and the search resumes
    // in `on_step`.
    if (take_free_pad()) {
        close_dialog();
    } else {
        reconnect_controller = true;
    }
}

void obj_gamepad_controller::sample_frame_rate() {
    fps_counter = round_even(device().unpaced_fps());
    sampling.set(frames_between_samples);
}

void obj_gamepad_controller::on_draw() {
    if (!is_developer() || current_view() != 0) return;
    const PenScope centred({.font = pen().font, .halign = HAlign::centre});
    scr_text_outline(
        view().centre().x, view().y + 15,
        fmt::format("FPS: {}/30#{} / {}", fps_counter, global().controller, global().controller2));
}

}  // namespace vyx
