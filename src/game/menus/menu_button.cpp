/*
 * Runs the menu buttons: finding a place, sliding in, focus, and input from mouse, touch and pad.
 * Input does not run an action on the spot but sets the `acting` alarm. `seelected` is the focus,
 * which take_focus and move_focus pass from button to button, while `selected` is worked out anew
 * in each step from focus, pointer and device. The inputs that go back belong to the room and not
 * to a button, so one button reads them for all.
 */
#include "game/menus/menu_button.hpp"

#include <algorithm>
#include <cmath>

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/dialog.hpp"
#include "game/core/globals.hpp"
#include "game/core/haptics.hpp"
#include "game/core/pad_navigation.hpp"
#include "game/core/sound.hpp"
#include "game/menus/splash.hpp"
#include "game/multiplayer/lobby.hpp"
#include "game/online/highscores.hpp"

namespace vyx {

namespace {

constexpr double stacking_step = 13;
constexpr double neighbour_reach = 26;
constexpr double left_rest = 100;
constexpr double right_margin = 88;

// A button takes a click once it has faded in this far, and a tap once it nearly has.
constexpr double clickable_alpha = 0.5;
constexpr double tappable_alpha = 0.9;

constexpr double stagger_height = 48;  ///< A button waits a frame more for each this much lower, to slide in.

bool on_desktop() {
    return global().platform == Platform::desktop;
}

}  // namespace

void obj_menu_button::on_create() {
    sprite_index = spr_menu_buttons;
    image_speed = 0;
    image_alpha = 0;
    depth = menu_depths::button;
    find_free_place();
    // Comes after find_free_place, which changes `y`. A button at 240 waits 240 / 48 = 5 frames
    // and one at 288 waits 6, so they slide in from the top down.
    waiting.set(round_even(y / stagger_height));
}

void obj_menu_button::on_placed(const Directive& line) {
    button = static_cast<MenuAction>(line.whole("id", static_cast<int>(MenuAction::nothing)));
    text = replace_all(line.text("label"), "_", " ");
}

void obj_menu_button::find_free_place() {
    y += in_room(room_game_settings) ? 46 : 64;
    const auto taken = [this](double at_y) { return at_point<obj_menu_button>({x, at_y}, this) != nullptr; };
    // A taken place is left in steps of 13, and the inner loop goes on until the place one step
    // higher is free too, which leaves a gap. With 100 to 120 taken, a button at 100 moves to 113,
    // 126 and 139, and stays there, as 126 is free.
    while (taken(y)) {
        do y += stacking_step;
        while (taken(y - stacking_step));
    }
}

void obj_menu_button::start_sliding() {
    move = true;
    if (on_desktop() && text == "CHAT") destroy();
}

void obj_menu_button::take_focus() {
    seelected = true;
    // The push that brought the focus here may still be held. Without this the button could pass
    // the focus on at once, and one push would run down the whole column.
    tatti_change.disarm();
}

std::optional<PlayerTab> obj_menu_button::player_tab() const {
    struct TabButton {
        MenuAction button;
        PlayerTab tab;
    };
    static constexpr TabButton tab_buttons[] = {{MenuAction::skills_tab, PlayerTab::skills},
                                                {MenuAction::perks_tab, PlayerTab::perks},
                                                {MenuAction::clothing_tab, PlayerTab::clothing},
                                                {MenuAction::trophies_tab, PlayerTab::trophies},
                                                {MenuAction::weaponry_tab, PlayerTab::weaponry}};
    const auto* found = std::ranges::find(tab_buttons, button, &TabButton::button);
    if (found == std::end(tab_buttons)) return std::nullopt;
    return found->tab;
}

// Mouse, touch and the ways back

void obj_menu_button::on_input() {
    read_pointer();
    if (find<obj_menu_button>() == this) read_back_inputs();
}

void obj_menu_button::read_pointer() {
    const bool touch = global().platform == Platform::touch;
    const bool reached = under_mouse() && !global().ask_question;
    if (reached && mouse_pressed()) seelected = true;

    const bool clicked = !touch && mouse_pressed() && above(image_alpha, clickable_alpha);
    // A finger acts on release, and only on a button that has the focus, which its press gave it.
    // A mouse acts on the press.
    const bool tapped = touch && mouse_released() && seelected && at_least(image_alpha, tappable_alpha);
    if (reached && (clicked || tapped) && !exists<obj_quillmoss>()) {
        acting.set(1);
        seelected = false;
        if (tapped) scr_vibration(Haptic::knock);
    }
    // Has to follow the tap test above, which still reads the focus.
    if (mouse_released() && distance_to(mouse()) > 1) seelected = false;
}

/// The oldest button does this for all, and before any step: a panel that B closes still counts as open.
void obj_menu_button::read_back_inputs() {
    if (device().is_android() && key_pressed(Key::backspace)) go_back_by_key();

    // In the player room B belongs to the open tab until the tab bar has the focus; only then does
    // it leave the room.
    const bool b_is_taken =
        global().ask_question || exists<obj_highscores>() || (in_room(room_player) && !tab_bar_has_focus());
    if (pad_pressed(player1_pad(), PadButton::b) && !b_is_taken) going_back.set(1);
}

obj_menu_button::Anchor obj_menu_button::anchor() const {
    // The side is judged by `xstart`, as slide() changes `x`. A button that starts right in the
    // middle has no side.
    const double middle = room().width / 2;
    return xstart > middle ? Anchor::right : xstart < middle ? Anchor::left : Anchor::none;
}

/// The zone runs on to the edge of the screen, as the plate does.
bool obj_menu_button::pointer_in_zone() const {
    const Box zone = box();
    const Vec2 at = mouse();
    return on_desktop() && at.y > zone.top && at.y < zone.bottom &&
           (at.x > zone.left || anchor() == Anchor::left) && (at.x < zone.right || anchor() == Anchor::right);
}

bool obj_menu_button::hovered() const {
    return pointer_in_zone() && !global().ask_question && visible && above(image_alpha, 0);
}

bool obj_menu_button::is_selected() const {
    const bool held = mouse_held() && under_mouse();
    // Focus alone shows only on a gamepad. With a pointer it counts while that is held down on the
    // button, and on a desktop hovering is enough.
    return (seelected && (held || on_gamepad())) || hovered();
}

// The step

void obj_menu_button::on_step() {
    ask_questions();
    follow_lobby();
    selected = is_selected();
    shake = selected ? random_real(3) : 0;
    if (move) slide();
    // Comes after the shake is set, so the bots button still shakes, but before read_pad, so that
    // A does nothing on it. Its count goes by left and right.
    if (button == MenuAction::bots) selected = false;
    image_alpha = fade_under_highscores(image_alpha);
    // Comes after slide(), since this button has fixed places and must not keep the `x` it slid
    // to.
    if (button == MenuAction::player)
        move_to({left_rest, in_room(room_game_settings) ? room().height - 54 : 23});
    if (on_gamepad() && !global().ask_question) read_pad();
    x = round_even(x);
}

void obj_menu_button::ask_questions() {
    if (end_ask && scr_show_question("Are you sure?", end_ask) == Answer::first) quit_game();
    if (disconnect_ask && scr_show_question(disconnect_question, disconnect_ask) == Answer::first)
        go_to_room(room_main_menu);
}

void obj_menu_button::follow_lobby() {
    const auto* lobby = find<obj_mp_lobby>();
    // During the map vote, and without a lobby, the labels stay as they are.
    if (!lobby || lobby->phase == LobbyPhase::map_vote) return;
    const bool joined = lobby->phase == LobbyPhase::waiting_room;
    if (button == MenuAction::back && in_room(room_mp_lobby)) text = joined ? "DISCONNECT" : "BACK";
    if (button == MenuAction::host_or_chat) {
        text = joined ? "CHAT" : "HOST";
        if (joined && on_desktop()) destroy();
    }
}

void obj_menu_button::slide() {
    const bool centred = button == MenuAction::highscores || button == MenuAction::difficulty;
    const double rest = centred ? room().width / 2 : room().width - right_margin;
    // Each step halves the way to the nearer edge of the range: from -100 the button goes to 0,
    // 50, 75. Inside the range it stays put.
    x = (x + std::clamp(x, left_rest, rest)) / 2;
}

// The pad

void obj_menu_button::read_pad() {
    if (selected && pad_pressed(player1_pad(), PadButton::a)) acting.set(1);
    if (pad_pressed(player1_pad(), PadButton::y)) run_menu_shortcut(button);
    read_focus_moves();
    if (button == MenuAction::bots) read_bot_count();
}

void obj_menu_button::read_focus_moves() {
    const int pad = player1_pad();
    tatti_change.rearm(pad_down.centred(pad) && !pad_held(pad, PadButton::down));
    if (const int step = firm_push(pad_down, pad); step != 0 && seelected && tatti_change.ready())
        move_focus(step);
}

void obj_menu_button::move_focus(int step) {
    auto* lobby = in_room(room_mp_lobby) ? find<obj_mp_lobby>() : nullptr;
    // A push up from the top button may hand the focus to the lobby, while a push down has only
    // the neighbour. If nobody takes the focus, this button keeps it.
    if (auto* neighbour = at_point<obj_menu_button>({x, y + step * neighbour_reach}, this)) {
        play_click();
        neighbour->take_focus();
    } else if (step > 0 || !lobby || !lobby->take_pad_focus()) {
        return;
    }
    seelected = false;
    selected = false;
}

void obj_menu_button::read_bot_count() {
    const int pad = player1_pad();
    bot_tatti.rearm(pad_across.centred(pad));
    const int step = pad_across.centred(pad) ? pad_across.press(pad) : pad_across.stick_push(pad);
    // The latch is spent last, so a frame without a push or without the focus does not use it up.
    if (step == 0 || !seelected || !bot_tatti.spend()) return;
    change_bot_count(step);
}

void focus_menu_button(Vec2 near) {
    // With no button in the room this does nothing.
    if (auto* button = nearest<obj_menu_button>(near)) button->take_focus();
}

}  // namespace vyx
