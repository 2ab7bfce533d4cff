// What the host's messages do to a joiner's roster and session.

#include "engine/engine.hpp"
#include "game/core/globals.hpp"
#include "game/menus/fades.hpp"
#include "game/multiplayer/chat.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/multiplayer/joiner_session.hpp"
#include "game/multiplayer/lobby.hpp"
#include "game/multiplayer/roster_records.hpp"
#include "wire/names.hpp"

namespace vyx {
namespace {

constexpr int rosters_before_asking_again = 5;
constexpr double ask_again_rest = 5;  ///< Frames.

// The host sends the name in its reduced form, so it is matched with same_name and not with ==.
// Only the first match is freed; without one the roster stays as it is.
void free_slot_of(std::string_view reduced_name) {
    for (const int slot : joiner_slots) {
        if (!wire::same_name(roster()[slot].name, reduced_name)) continue;
        roster()[slot].name = wire::free_slot_name;
        return;
    }
}

}  // namespace

// Map numbers count from 1 on the wire: map 1 is entry 0 of builtin_maps.
void obj_mp_client::start_map(wire::MapNumber map) {
    fade_into_map(builtin_maps.at(map - 1));
    entering_map = true;
}

void obj_mp_client::receive(const wire::Message& message) {
    std::visit([this](const auto& kind) { take(kind); }, message);
}

// On a LAN this puts an unheard link back to seated, but the count of time-outs runs on: only
// host_heard clears it.
void obj_mp_client::take(const wire::FreeSlotNotice& /*notice*/) {
    decide(JoinerLink::Event::host_advertises);
}

// The roster is stored first, because the search for our own name reads it.
void obj_mp_client::take(const wire::Roster& push) {
    take_roster_push(push);
    if (in_rooms(Rooms::game)) scr_create_ghost_players();
    if (in_lobby_rooms() && !joiner_slot_of(global().rank_name)) insist_on_joining();
}

void obj_mp_client::insist_on_joining() {
    // Counts only rosters that lack our name: from 0, four raise it to 4 and return, the fifth
    // makes it 5 and asks again.
    if (ending() || ++info_sent_counter < rosters_before_asking_again) return;
    info_sent_counter = 0;
    info_sent = false;
    asking.set(ask_again_rest);
    scr_add_chat_message(global().rank_name + " is connecting...", ChatColour::orange, ChatReach::everyone);
}

void obj_mp_client::take(const wire::ServerDestroyed& /*notice*/) {
    end_with("Host ended the game");
}

/// In a game, this is how the host says that it has dropped a player.
void obj_mp_client::take(const wire::ServerFull& notice) {
    // The notice reaches joiners it does not concern, so the name decides whose game ends. The
    // host's periodic roster push runs in the lobby rooms only; in a game the others free the slot
    // here.
    if (is_own_name(notice.name)) {
        end_with(in_lobby_rooms() ? "Server was full.." : "Lost connection to host..#(Error: CN138)");
    } else if (!in_lobby_rooms()) {
        free_slot_of(notice.name);
    }
}

void obj_mp_client::take(const wire::WrongVersion& notice) {
    if (in_lobby_rooms() && is_own_name(notice.name)) end_with("Please update your game!");
}

void obj_mp_client::take(const wire::ClientTimeout& notice) {
    if (!is_own_name(notice.name)) return;
    end_with(in_lobby_rooms() ? "Lost connection to host.." : "Lost connection to host..#(Error: CN125)");
}

void obj_mp_client::take(const wire::ChatLine& line) {
    scr_add_chat_message(line.text, line.colour.as<ChatColour>(), ChatReach::here);
}

void obj_mp_client::take(const wire::RoundInfo& info) {
    global().level = info.round;
    total_zombies = info.total_zombies;
}

void obj_mp_client::take(const wire::MapStart& start) {
    if (!ending()) start_map(start.map);
}

void obj_mp_client::take(const wire::EndCountdown& countdown) {
    if (auto* lobby = find<obj_mp_lobby>()) lobby->end_timer = countdown.seconds;
}

void obj_mp_client::take(const wire::GameRunning& game) {
    // The host sends this to every joiner when it invites one, so those already playing must
    // ignore it or their map would start over.
    if (!in_lobby_rooms() || ending()) return;
    global().join_game = true;
    start_map(game.map);
}

}  // namespace vyx
