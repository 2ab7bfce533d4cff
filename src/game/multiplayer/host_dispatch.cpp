// What the joiners' messages do to the host's roster and session.

#include <algorithm>

#include "engine/engine.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/multiplayer/chat.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/multiplayer/host_session.hpp"
#include "game/multiplayer/roster_records.hpp"
#include "game/rounds/zombie.hpp"
#include "game/world/door.hpp"
#include "game/world/fridge.hpp"
#include "game/world/pickups.hpp"
#include "wire/link_timing.hpp"
#include "wire/names.hpp"

namespace vyx {
namespace {

/// For how long a leaver's slot is still held.
constexpr TunedFrames leaving_time{20};

wire::WorldAnswer describe_world(int asker) {
    wire::WorldAnswer answer{.slot = asker, .key_exists = exists<obj_key>()};
    if (const obj_fridge* fridge = map_fridge()) {
        answer.fridge_x = fridge->x;
        answer.fridge_y = fridge->y;
    }
    // Doors are numbered from 1, so the first entry of the list is door 1.
    for (int door = 1; door <= global().doors_total_amount; ++door)
        answer.doors_open.push_back(door_was_opened(door));
    return answer;
}

}  // namespace

void obj_mp_server::receive(const wire::Message& message) {
    // The type held by the message picks the take() overload.
    std::visit([this](const auto& kind) { take(kind); }, message);
}

void obj_mp_server::take(const wire::JoinRequest& request) {
    // Such a name gets no answer at all, unlike a wrong version or a full server.
    if (request.name.empty() || request.name == wire::free_slot_name) return;
    if (request.version != mp_version) return send(wire::WrongVersion{wire::reduced(request.name)});
    // A name already in the roster gets its own slot back, so a repeated request takes no second
    // slot and succeeds even when the server is full.
    const std::optional<int> own_slot = joiner_slot_of(request.name);
    const std::optional<int> slot = own_slot ? own_slot : free_joiner_slot();
    if (!slot) return send(wire::ServerFull{wire::reduced(request.name)});

    RosterEntry& joiner = roster()[*slot];
    // Only a newcomer's slot is wiped; one who returns keeps what the entry held.
    if (!own_slot) joiner = {};
    // Once back, the player must no longer be listed among the dropped, who are sent reminders.
    std::ranges::replace(dropped, request.name, std::string());
    joiner.counter = 0;
    take_join_request(joiner, request);
    if (!own_slot) scr_add_chat_message(joiner.name + " connected!", ChatColour::green, ChatReach::everyone);
    // In the lobby the roster entry is enough; in play the player list is refreshed and the
    // invitation alarm set.
    if (in_lobby_rooms()) return;
    scr_update_player_list();
    inviting.set(1);
}

void obj_mp_server::take(const wire::ChatLine& line) {
    scr_add_chat_message(line.text, line.colour.as<ChatColour>(), ChatReach::everyone);
}

/// A gun or a status is passed on at once, with everybody else's.
void obj_mp_server::take(const wire::PlayerState& state) {
    for (const wire::PlayerRecord& record : state.records) {
        const int slot = std::visit([](const auto& part) { return part.slot.value; }, record);
        // A record for an empty slot comes from someone already dropped. It is skipped, and the
        // rest of the message still counts.
        if (!roster()[slot].taken()) {
            remind_dropped(dropped[slot]);
            continue;
        }
        // Until the slot has a ghost, these records do not reset its silence counter.
        if (ghost_player(slot)) roster()[slot].counter = 0;
        if (std::holds_alternative<wire::PlayerPosition>(record)) continue;
        // The last gun or status in the message decides the turn: a gun followed by a status
        // leaves it at status.
        secondary_update_turn = std::holds_alternative<wire::PlayerGun>(record) ? Gear::gun : Gear::status;
        share_gear_in(1);
    }
}

void obj_mp_server::take(const wire::SoundEvent& sound) {
    roster()[sound.slot].counter = 0;
}

void obj_mp_server::take(const wire::ReadyToggle& toggle) {
    roster()[toggle.slot].ready = toggle.ready;
}

void obj_mp_server::take(const wire::MapVoteCast& vote) {
    roster()[vote.slot].vote = vote.map;
}

void obj_mp_server::take(const wire::Heartbeat& beat) {
    const std::optional<int> slot = joiner_slot_of(beat.name);
    // His slot may have a newcomer in it by now, whose records are the only ones to pass for it.
    if (!slot) return doubt_heartbeat(beat.name);
    roster()[*slot].counter = 0;
    roster()[*slot].paused = beat.paused;
}

void obj_mp_server::take(const wire::PlayerLeave& leave) {
    // Winds the silence counter on to 20 tuned frames short of the host's patience, so the usual
    // timeout removes the leaver. A message that zeroes the counter in the meantime would restore
    // the full wait.
    roster()[leave.slot].counter = ClockTime(wire::timing::host_patience - leaving_time).count();
}

/// The round goes first, since the zombies' looks depend on it.
void obj_mp_server::take(const wire::WorldRequest& request) {
    send_round_info();
    // Only flags the zombies here; the world answer below does not carry them.
    for (obj_zombie& zombie : each<obj_zombie>()) zombie.send_ghost = true;
    send(describe_world(request.slot));
}

}  // namespace vyx
