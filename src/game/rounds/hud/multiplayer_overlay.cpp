/*
 * Draws the multiplayer layers and handles their input in the same call, once a frame. The lobby
 * object holds the countdown and the pad's selection, while the pause request belongs to the
 * caller and is cleared through a reference. When the game ends, `phase_timer` first measures the
 * seconds of the countdown and then the fade to black. The pen may be left changed, since
 * `Hud::draw` resets it after painting.
 */
#include "game/rounds/hud/multiplayer_overlay.hpp"

#include <fmt/core.h>

#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/core/text.hpp"
#include "game/multiplayer/chat.hpp"
#include "game/multiplayer/lobby.hpp"
#include "game/multiplayer/session.hpp"
#include "game/player/player.hpp"

namespace vyx {
namespace {

constexpr double one_second = 30;  ///< As `phase_timer` counts.
constexpr double bar_half_height = 17;

struct BarButton {
    PauseBarButton role;
    int frame;
    double x;
    double left;  ///< A press counts between these two.
    double right;
};

// Built afresh on each call, since the places depend on where the view is now. The outer two
// mirror each other about the middle.
std::array<BarButton, 3> bar_buttons() {
    const double left = view().x;
    const double middle = view().centre().x;
    const double right = view().right();
    return {{{PauseBarButton::chat, 15, left + 128, left + 80, left + 168},
             {PauseBarButton::resume, 8, middle, middle - 42, middle + 42},
             {PauseBarButton::disconnect, 10, right - 128, right - 168, right - 80}}};
}

double bar_y() {
    return view().bottom() - 32;
}

bool selected_by_pad(const BarButton& button, const obj_mp_lobby& lobby) {
    return on_gamepad() && lobby.ingame_pause_selected == button.role;
}

void draw_pause_bar(const obj_mp_lobby& lobby) {
    const double y = bar_y();
    fill_rectangle({view().x, y - bar_half_height, view().right(), y + bar_half_height}, Colour::black, 0.4);
    for (const BarButton& button : bar_buttons()) {
        if (selected_by_pad(button, lobby)) {
            draw_sprite(spr_yeno, button.frame, button.x, y,
                        {.xscale = 1.1, .yscale = 1.2, .tint = Colour::black, .alpha = 0.7});
            draw_sprite(spr_pad_buttons, 0, button.x, y - 32);
        }
        draw_sprite(spr_yeno, button.frame, button.x, y);
    }
}

// The mouse counts on release, strictly inside the bar's height and a button's range. The pad
// needs its A button and the current selection.
std::optional<PauseBarButton> pressed_button(const obj_mp_lobby& lobby) {
    const bool clicked = mouse_released() && std::abs(mouse().y - bar_y()) < bar_half_height;
    for (const BarButton& button : bar_buttons()) {
        if (clicked && mouse().x > button.left && mouse().x < button.right) return button.role;
        if (selected_by_pad(button, lobby) && pad_pressed(player1_pad(), PadButton::a)) return button.role;
    }
    return std::nullopt;
}

void run_pause_bar(obj_mp_lobby& lobby, bool& ask) {
    draw_pause_bar(lobby);
    const auto pressed = pressed_button(lobby);
    if (!pressed) return;
    // Each button ends the pause; resume needs nothing more.
    ask = false;
    if (pressed == PauseBarButton::chat) open_chat_entry();
    if (pressed == PauseBarButton::disconnect) lobby.disconnect_ask = true;
}

// Each full second lowers `end_timer` and relays it. From 3 the text shows 3, 2, 1 and 0 for a
// second each, so the fade begins after four.
void count_down(obj_mp_lobby& lobby) {
    if (at_least(lobby.phase_timer, one_second)) {
        lobby.phase_timer = 0;
        --lobby.end_timer;
        lobby.relay_end_countdown();
    }
    const auto* player = find<obj_player>();
    // Follows 86 below the player but stops 68 above the view's bottom, which keeps the anchor
    // clear of the pause bar, whose top is at 49.
    const double y = std::min((player ? player->y : view().centre().y) + 86, view().bottom() - 68);
    pen() = {.font = font3, .halign = HAlign::centre};
    scr_text_outline_small(view().centre().x, y,
                           fmt::format("Going back to lobby in {}..", std::max(lobby.end_timer, 0)));
    pen().halign = HAlign::left;
    scr_chat_message_draw();
}

// `count_down` left the timer at 0, so black deepens from clear to full over one more second, and
// only then does the game give way to the lobby.
void fade_to_lobby(obj_mp_lobby& lobby) {
    fill_rectangle(view().box(), Colour::black, lobby.phase_timer / one_second);
    if (at_least(lobby.phase_timer, one_second)) lobby.return_from_game();
}

void run_end_countdown(obj_mp_lobby& lobby) {
    lobby.phase_timer += scr_delta_time();
    if (lobby.end_timer >= 0) {
        count_down(lobby);
    } else {
        fade_to_lobby(lobby);
    }
}

}  // namespace

void MultiplayerOverlay::run(bool& ask) {
    if (auto* lobby = find<obj_mp_lobby>()) {
        if (lobby->count_end) run_end_countdown(*lobby);
        if (ask || key_held(Key::tab)) scr_draw_player_stats();
        if (ask) run_pause_bar(*lobby, ask);
    }
    if (global().platform == Platform::desktop && chat_box_open()) run_chat_box();
    // Last, so that it covers everything above.
    if (host_is_lost()) draw_lost_connection();
}

void MultiplayerOverlay::draw_lost_connection() {
    const Vec2 centre = view().centre();
    fill_rectangle(view().box(), Colour::black, 0.8);
    pen() = {.font = mainosfont, .halign = HAlign::centre};
    scr_text_outline_small(centre.x, centre.y, "Lost connection to Host..#Trying to reconnect", Colour::black,
                           Colour::orange);
    // Keeps the fraction, so the figure moves on by one frame every two steps.
    runner_frame += 0.5 * scr_delta_time();
    draw_sprite(spr_crazy_zombie, runner_frame, centre.x, centre.y - 32, {.tint = Colour::grey});
}

}  // namespace vyx
