/*
 * Runs the prompt bar at the foot of each local player's view and settles who uses a thing. An
 * offer stores a text and raises a flag. Drawing clears the flag and moves the bar, so an offer
 * has to be repeated every frame to keep the bar up. A use counts while the prompt is visible and
 * unlocked, and locks it in turn.
 */
#include "game/player/use_prompt.hpp"

#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/depths.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/core/key_bindings.hpp"
#include "game/core/text.hpp"
#include "game/player/fingers.hpp"
#include "game/player/local_player.hpp"
#include "game/player/play_keys.hpp"
#include "game/player/touch_layout.hpp"
#include "game/rounds/death_screen.hpp"
#include "game/rounds/level_counter.hpp"

namespace vyx {
namespace {

constexpr int full_rise = 18;
constexpr double lock_frames = 5;  ///< After a use, before the next one.
constexpr std::string_view input_word = "Click";

/// A bar eases up, and drops ever faster.
int slid(int rise, bool up) {
    const double f = scr_delta_time();
    // Covers half of what is left: at a time factor of 1 the bar rises 0, 9, 14, 16, 17, 18.
    if (up) return round_even(rise + (full_rise - rise) * f / 2);
    if (rise <= 0) return rise;
    // The drop grows with the distance already fallen, which is zero at the top. Starting from 16
    // gets the bar moving: 15, 14, 12, 9.
    const int from = rise == full_rise ? full_rise - 2 : rise;
    // The last step can end below zero, so a bar at rest is tested with `> 0` elsewhere and not
    // compared with 0.
    return round_even(from - (full_rise - from) / (2 * f));
}

/// The blanks leave room for the picture of the pad's button.
std::string word_for_input(const std::string& key_name) {
    if (global().platform == Platform::touch) return "Touch";
    return on_gamepad() ? "  " : key_name + "-";
}

}  // namespace

void obj_message::on_create() {
    depth = depths::prompt;
    visible = false;
    key_string = bound_key_name(Action::use);
    read_layout();
    settling.set(1);
}

void obj_message::read_layout() {
    xx = use_bar_x(view().width / 2);
}

bool obj_message::pressed_by(const LocalPlayer& player, const Entity& thing) const {
    if (!visible || locked.running() || !accepts_play_input()) return false;
    if (thing.distance_to(player) >= use_reach) return false;
    // Player 2 has the second pad alone; the tap, the use key and the first pad belong to player
    // 1.
    if (player.view_index != 0) return pad_pressed(player2_pad(), PadButton::a);
    return tapped() || play_key_pressed(&obj_level_counter::use_key) ||
           pad_pressed(player1_pad(), PadButton::a);
}

bool obj_message::tapped() const {
    const double middle = view().x + xx;
    // The area that takes a tap is 128 wide and 46 high, well above the bar's full rise of 18.
    const Box bar{middle - 64, view().bottom() - 46, middle + 64, view().bottom()};
    return global().platform == Platform::touch && finger_in(bar, &Pointer::pressed);
}

void obj_message::lock() {
    locked.set(lock_frames);
}

void obj_message::on_draw() {
    if (current_view() == 0) {
        // Both bars move in the first view's pass, so a split screen doesn't move them twice a
        // frame.
        slide_bars();
        if (showing1 && !foot_of_view_taken()) draw_bar(text, buty);
    } else if (buty2 > 0) {
        draw_bar(text2, buty2);
    }
}

void obj_message::slide_bars() {
    const bool may_rise = !locked.running() && !death_screen_up();
    // The exchange stands before `may_rise` so that the flag is cleared even when the bar may not
    // rise. Otherwise an old offer would lift the bar once the lock ends.
    const bool up1 = std::exchange(draw1, false) && may_rise;
    const bool up2 = std::exchange(draw2, false) && may_rise;
    showing1 = up1 || buty > 0;
    visible = showing1 || up2 || buty2 > 0;
    buty = slid(buty, up1);
    buty2 = slid(buty2, up2);
}

void obj_message::draw_bar(std::string offer, int rise) const {
    const View& camera = view(current_view());
    const Vec2 at{camera.x + xx, camera.bottom() - rise};
    const auto word = offer.find(input_word);
    // An offer without the input word is shown as it is, with no pad picture. With a use key named
    // E, "Click to open" becomes "E- to open".
    const bool usable = word != std::string::npos;
    if (usable) offer.replace(word, input_word.size(), word_for_input(key_string));

    const PenScope lettering({.font = font0});
    draw_sprite(spr_message, 0, at.x, at.y + 5, {.alpha = 0.5});
    scr_text_outline_small(at.x - 57, at.y - 18, offer);
    if (usable && on_gamepad()) {
        draw_sprite(spr_pad_buttons, 0, at.x - 60, at.y + 8, {.xscale = 0.7, .yscale = 0.7});
    }
}

void show_prompt(const LocalPlayer& player, std::string_view text) {
    auto* prompt = find<obj_message>();
    if (!prompt) return;
    const bool first = player.view_index == 0;
    // Set at once, without waiting for the next draw, because `pressed_by` refuses presses while
    // the prompt is hidden.
    prompt->visible = true;
    (first ? prompt->text : prompt->text2) = text;
    (first ? prompt->draw1 : prompt->draw2) = true;
}

bool offer_use(const Entity& thing, std::string_view text) {
    bool offered = false;
    for (const LocalPlayer& player : each<LocalPlayer>()) {
        if (thing.distance_to(player) >= use_reach) continue;
        show_prompt(player, text);
        offered = true;
    }
    return offered;
}

LocalPlayer* scr_use(const Entity& thing) {
    const auto* prompt = find<obj_message>();
    if (!prompt) return nullptr;
    LocalPlayer* user = nullptr;  // When both press, player 2 has it.
    for (LocalPlayer& player : each<LocalPlayer>()) {
        if (prompt->pressed_by(player, thing)) user = &player;
    }
    // `scr_use_by` checks the press again, turns away a player who is down or reviving, and takes
    // the lock.
    return user && scr_use_by(*user, thing) ? user : nullptr;
}

bool scr_use_by(const LocalPlayer& player, const Entity& thing) {
    auto* prompt = find<obj_message>();
    if (!prompt || !prompt->pressed_by(player, thing) || player.down() || player.reviving) return false;
    // From here `pressed_by` is false for other things too, so two things within reach don't both
    // answer one press.
    prompt->lock();
    return true;
}

}  // namespace vyx
