/*
 * Keeps the player's multiplayer state from room to room and shows one lobby page at a time. The
 * page follows `phase`: whoever changes the phase during a step leaves the old page standing until
 * the end step, which replaces it before drawing. A step deals with leaving first, then with
 * dialogs, and then reads the input that suits the room. A game holds the phase at the vote, and
 * `return_from_game` sets it back to the waiting room and leaves the roster's reset to an alarm.
 * Destroying the lobby takes the session and the page with it.
 */
#include "game/multiplayer/lobby.hpp"

#include <algorithm>

#include "assets/fonts.hpp"
#include "engine/engine.hpp"
#include "game/core/dialog.hpp"
#include "game/core/key_bindings.hpp"
#include "game/core/sound.hpp"
#include "game/core/text.hpp"
#include "game/menus/menu_button.hpp"
#include "game/multiplayer/announce.hpp"
#include "game/multiplayer/bullet_memory.hpp"
#include "game/multiplayer/chat.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/multiplayer/item_slots.hpp"
#include "game/multiplayer/lobby/game_browser.hpp"
#include "game/multiplayer/lobby/map_vote.hpp"
#include "game/multiplayer/lobby/waiting_room.hpp"
#include "game/multiplayer/net_session.hpp"
#include "game/rounds/level_counter.hpp"

namespace vyx {

namespace {

/// The keys that pick weapons and the arrows cannot open the chat.
Key usable_chat_key() {
    const Key key = bound_key(Action::chat);
    // Both tests are ranges, so they rely on the arrow keys standing together in `Key`, from
    // `left` to `down`.
    const bool reserved =
        (key >= key_for('1') && key <= key_for('3')) || (key >= Key::left && key <= Key::down);
    return reserved ? Key::none : key;
}

void clear_ready_flags_and_votes() {
    for (const int slot : roster_slots) {
        roster()[slot].ready = false;
        roster()[slot].vote = 0;
    }
}

/// A session's last words take the place of any other dialog.
bool notice_open() {
    const auto* dialog = find<obj_HUD_message>();
    return dialog && dialog->kind == DialogKind::notice;
}

LobbyPage& create_page(LobbyPhase phase) {
    if (phase == LobbyPhase::game_list) return create<GameBrowser>();
    if (phase == LobbyPhase::waiting_room) return create<WaitingRoom>();
    return create<MapVote>();
}

}  // namespace

// Life

void obj_mp_lobby::on_create() {
    persistent = true;
    chat_key = usable_chat_key();

    global().join_game = false;
    global().gamemode = GameMode::carnage;
    global().mp_id = 0;
    forget_allies();
    roster() = {};
    // Has to follow the clearing of the roster, which would wipe it. The local player stands in
    // the host's slot until a session says otherwise.
    roster()[host_slot] = own_roster_entry();
    scr_set_mp_ammo();
    scr_init_mp_inventory();
    reset_sound_relay();
    reset_chat_typing();

    open_page();
    if (in_room(room_mp_lobby) && !global().online_status) scr_show_message(login_needed);
}

void obj_mp_lobby::on_destroy() {
    destroy_all<Session>();
    destroy_all<LobbyPage>();
    reset_chat_typing();
    global().ask_question = false;
    global().mp_id = 0;
}

void obj_mp_lobby::on_room_start() {
    focus.release();
    close_chat_box();
    // Input that was meant for the room just left is ignored for a few frames.
    pause_counter = frames_deaf_after_dialog;
    if (room().in_play) enter_game();
}

void obj_mp_lobby::on_step() {
    if (in_room(room_main_menu)) return destroy();

    step_sound_relay();
    // A notice withdraws the question about leaving, so that the two do not compete for the
    // dialog.
    if (notice_open()) disconnect_ask = false;
    if (disconnect_ask && scr_show_question(disconnect_question, disconnect_ask) == Answer::first)
        go_to_room(room_main_menu);
    // Held at 5 while a dialog is open. The step that finds it closed counts down to 4, so lobby
    // clicks are ignored for four steps and heard again in the fifth.
    pause_counter = global().ask_question ? frames_deaf_after_dialog : std::max(pause_counter - 1, 0);

    // The vote's page is drawn in the lobby room, so a player who is in the player room when
    // voting starts is fetched back.
    if (in_room(room_player) && phase == LobbyPhase::map_vote) go_to_room(room_mp_lobby);
    if (in_room(room_mp_lobby) && !global().ask_question) read_lobby_input();
    if (!in_lobby_rooms()) read_game_input();
}

void obj_mp_lobby::on_end_step() {
    if (page->phase != phase) open_page();
}

void obj_mp_lobby::open_page() {
    destroy_all<LobbyPage>();
    page = create_page(phase);
    // The exchange comes first in the condition, so `back_from_game` is used up by this page
    // whatever the room. Coming back from a game, or being in one, leaves out the white flash.
    lobby_white_alpha = std::exchange(back_from_game, false) || room().in_play ? 0 : 1;
}

void enter_lobby_phase(LobbyPhase phase) {
    if (auto* lobby = find<obj_mp_lobby>()) lobby->phase = phase;
}

// Input

void obj_mp_lobby::host_soon() {
    if (auto* browser = find<GameBrowser>()) browser->host_soon();
}

bool obj_mp_lobby::take_pad_focus() {
    return focus.take(*page);
}

void obj_mp_lobby::read_lobby_input() {
    // The focus may move while clicks are still ignored; pressing has to wait for the counter.
    focus.move(*page);
    if (pause_counter > 0) return;
    if (pad_released(player1_pad(), PadButton::a)) focus.press(*page);
    // A menu button lying over the page gets the click alone.
    if (mouse_released() && !at_point<obj_menu_button>(mouse())) page->click(mouse());
}

void obj_mp_lobby::read_game_input() {
    // The chat opens on release, and only if the press came without a dialog. Otherwise letting go
    // of a key that was pressed in a dialog would open it.
    if (key_pressed(chat_key)) chat_key_armed = !global().ask_question;
    if (global().ask_question) return;
    if (key_released(chat_key) && std::exchange(chat_key_armed, false)) open_chat_box();

    if (!pause_requested()) return;
    const int chosen = static_cast<int>(ingame_pause_selected);
    // From `resume`, 2, a push of 1 leads to `disconnect`, 3. A further push is clamped to 3 and,
    // as nothing changes, makes no click.
    const int next = std::clamp(chosen + focus.push(pad_across), static_cast<int>(PauseBarButton::chat),
                                static_cast<int>(PauseBarButton::disconnect));
    if (next != chosen) play_click();
    ingame_pause_selected = static_cast<PauseBarButton>(next);
}

// Into a game and back

/// A late joiner comes straight from the waiting room.
void obj_mp_lobby::enter_game() {
    phase = LobbyPhase::map_vote;
    clear_ready_flags_and_votes();
}

void obj_mp_lobby::start_end_countdown() {
    constexpr int seconds = 10;
    end_timer = seconds;
    count_end = true;
}

void obj_mp_lobby::relay_end_countdown() const {
    constexpr int counted_apart = 3;  // Every machine counts the last seconds by itself.
    // Of a countdown from 10, values down to 4 are sent and 3 is not.
    if (is_host() && end_timer > counted_apart) announce(wire::EndCountdown{.seconds = end_timer});
}

void obj_mp_lobby::return_from_game() {
    clear_ready_flags_and_votes();
    phase_timer = 0;
    count_end = false;
    disconnect_ask = false;
    back_from_game = true;
    phase = LobbyPhase::waiting_room;
    // The reset runs from the alarm, after this call has asked for the lobby room, and not in the
    // middle of the game's last step.
    resetting.set(1);
    go_to_room(room_mp_lobby);
}

void obj_mp_lobby::reset_after_game() {
    forget_allies();
    scr_init_mp_inventory();
    // Written before the loop, which then clears the kills and sets the starting money in this
    // entry too.
    if (is_host()) roster()[host_slot] = own_roster_entry();
    for (const int slot : roster_slots) {
        RosterEntry& player = roster()[slot];
        player.kills = 0;
        player.money = RosterEntry{}.money;
        player.counter = 0;
    }
    reset_session_after_game();
}

// Drawing

void obj_mp_lobby::on_draw() {
    if (!in_room(room_mp_lobby)) return;
    const PenScope lettering({.font = font3, .valign = VAlign::middle});
    page->draw_backing();
    focus.draw_highlight(*page);
    page->draw(focus.column());
    focus.draw_hint(*page);
    if (phase != LobbyPhase::game_list) draw_session_overlays();
}

void obj_mp_lobby::draw_session_overlays() {
    if (session_connecting()) {
        draw_black_cover(0.8);
        pen().halign = HAlign::centre;
        scr_text_outline_small(room().width / 2, room().height / 2, "Connecting to server. . .");
    }
    // Falls by 0.2 with each draw, so a flash that starts at 1 is first seen at 0.8 and is gone at
    // the fifth draw.
    lobby_white_alpha = std::max(lobby_white_alpha - 0.2, 0.0);
    if (above(lobby_white_alpha, 0)) fill_rectangle(room().box(), Colour::white, lobby_white_alpha);
}

}  // namespace vyx
