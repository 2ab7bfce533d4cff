/*
 * Ties a LAN host's connections to player names and judges messages by them. The first join
 * request or heartbeat that gets past the name checks in `check` fixes a connection's name, and
 * its messages are then held against that name and its slot. `count_silence` adds to each
 * connection's silence and `check` sets it back, so that a name can pass from a holder gone
 * silent, through `free_name`, or from one that has closed, through `see_off`.
 */
#include "game/multiplayer/lan_guests.hpp"

#include <algorithm>
#include <utility>

#include "game/core/frame_time.hpp"
#include "game/multiplayer/roster_records.hpp"

namespace vyx {
namespace {

using namespace std::chrono_literals;

/// More than two heartbeats.
constexpr ClockTime silent_after = 5s;

std::string_view name_given_in(const wire::Message& message) {
    if (const auto* request = std::get_if<wire::JoinRequest>(&message)) return request->name;
    if (const auto* beat = std::get_if<wire::Heartbeat>(&message)) return beat->name;
    return {};
}

}  // namespace

// Points into `guests`, so it holds only until a connection is added or removed: `check` looks its
// guest up anew after `free_name`.
LanGuests::Guest* LanGuests::guest_at(SocketId socket) {
    const auto guest = std::ranges::find(guests, socket, &Guest::socket);
    return guest == guests.end() ? nullptr : &*guest;
}

std::string LanGuests::name_at(SocketId socket) {
    const Guest* guest = guest_at(socket);
    return guest ? guest->name : std::string();
}

void LanGuests::remove(SocketId socket) {
    if (!guest_at(socket)) return;
    network().close(socket);
    std::erase_if(guests, [socket](const Guest& guest) { return guest.socket == socket; });
}

void LanGuests::remove_player(std::string_view name) {
    const auto guest = std::ranges::find(guests, name, &Guest::name);
    if (guest != guests.end()) remove(guest->socket);
}

bool LanGuests::see_off(SocketId socket) {
    const std::string name = name_at(socket);
    remove(socket);
    // An empty name must stop here, as it would match a guest that claims nothing.
    if (name.empty()) return false;
    const auto heir = std::ranges::find(guests, name, &Guest::claimed);
    if (heir == guests.end() || !heir->name.empty()) {
        // Listed once and at the end, so that a full list loses the name that closed longest ago.
        std::erase(closed_names, name);
        if (std::ssize(closed_names) == most_connections) closed_names.erase(closed_names.begin());
        closed_names.push_back(name);
        return false;
    }
    heir->name = std::exchange(heir->claimed, {});
    return true;
}

LanGuests::Holder LanGuests::free_name(std::string_view name) {
    const auto holder = std::ranges::find(guests, name, &Guest::name);
    if (holder == guests.end()) return Holder::none;
    // At 4.9 s the holder keeps the name; at 5 s it loses it, and its connection too.
    if (holder->silence < silent_after) return Holder::speaking;
    remove_player(name);
    return Holder::silent;
}

LanGuests::Verdict LanGuests::check(SocketId socket, const wire::Message& message) {
    const std::string_view name = name_given_in(message);
    if (!guest_at(socket) || name == wire::free_slot_name) return Verdict::forged;

    bool taken_over = false;
    if (!name.empty() && guest_at(socket)->name.empty()) {
        const Holder holder = free_name(name);
        if (holder == Holder::speaking) {
            if (std::holds_alternative<wire::JoinRequest>(message)) return Verdict::name_taken;
            // The guest stays unnamed, so its next heartbeat tries again, unless `see_off` hands
            // it the name first.
            guest_at(socket)->claimed = name;
            return Verdict::forged;
        }
        taken_over = holder == Holder::silent || std::erase(closed_names, name) > 0;
        guest_at(socket)->name = name;
        guest_at(socket)->claimed.clear();
    }
    Guest& guest = *guest_at(socket);
    // Even a message found forged below ends the silence.
    guest.silence = {};
    const wire::Identity sender{.slot = joiner_slot_of(guest.name).value_or(0), .name = guest.name};
    if (!wire::acts_only_for(sender, message)) return Verdict::forged;
    return taken_over ? Verdict::taken_over : Verdict::genuine;
}

void LanGuests::count_silence(ClockTime passed) {
    for (Guest& guest : guests) guest.silence += passed;
}

void LanGuests::send_to_all(const wire::Bytes& packet) const {
    for (const Guest& guest : guests) network().send(guest.socket, packet);
}

}  // namespace vyx
