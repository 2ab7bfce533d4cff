/*
 * Runs what host and joiner have in common in a networked game: framing packets, timing the
 * relay's answers and ending the session with a message. An incoming packet goes through `read`,
 * which drops what this machine should not accept, and then through `dispatch`, which applies the
 * route before the derived class sees the message. `on_step` drives the pings and `run` while the
 * lobby exists. `end_with` keeps the reason in `farewell`, a later step destroys the session once
 * the dialog is gone, and `on_destroy` then chooses the room to go to.
 */
#include "game/multiplayer/linked_session.hpp"

#include "engine/engine.hpp"
#include "game/core/dialog.hpp"
#include "game/core/frame_time.hpp"
#include "game/multiplayer/chat.hpp"
#include "game/multiplayer/lobby.hpp"
#include "wire/link_timing.hpp"
#include "wire/names.hpp"

namespace vyx {
namespace {

constexpr int most_lost_pings = 4;
constexpr ClockTime laggy_ping = TunedFrames{10};
constexpr double lag_warning_period = 1800;

/// A gun's sprite is checked by the ghost that shows it instead, so that a bad one does not cost the other
/// records.
constexpr wire::KnownAssets known_assets{
    .sound = [](int number) { return sound_exists(static_cast<SoundId>(number)); }};

// Drops the dots and reads the rest as one number, so "1.2.3" becomes 123. Text that does not
// parse gives 0.
int version_number() {
    return parse_int(replace_all(offline_version, ".", "")).value_or(0);
}

}  // namespace

// --- Packets ---

void LinkedSession::open_link() {
    link = network().connect(target.address, net_settings().tcp_port);
    // The pings that went down the link given up are never answered, and say nothing of the new one.
    ping_sent.reset();
    ping_errors = 0;
}

wire::Bytes LinkedSession::packet_of(wire::MessageRef message) const {
    return wire::encode({.from_host = role == Role::host, .session = target.name}, message);
}

std::optional<wire::Packet> LinkedSession::read(const NetEvent& event) const {
    using enum wire::Receiver;
    // Worked out anew for each packet, since a joiner's receiver changes with the room.
    const auto receiver = role == Role::host ? host : in_lobby_rooms() ? joiner_in_lobby : joiner_in_game;
    auto packet = wire::decode(event.bytes, known_assets);
    return packet && wire::accepts(receiver, target.name, *packet) ? packet : std::nullopt;
}

const Route* LinkedSession::dispatch(const wire::Packet& packet) {
    const Route* route = route_of(packet.command, role);
    if (!route) return nullptr;
    // The route goes first, so that `hear_relay` and `receive` find its changes already made.
    if (route->apply) route->apply(packet.message);
    // On a LAN there is no relay, so whoever speaks as one is an impostor.
    if (online()) hear_relay(packet.message);
    receive(packet.message);
    return route;
}

bool LinkedSession::is_own_name(std::string_view name) {
    return wire::same_name(name, global().rank_name);
}

void LinkedSession::warn_of_bad_connections() {
    scr_add_chat_message(
        fmt::format("IMPORTANT! Please note that VYX-Revenax's multiplayer requires a stable internet "
                    "connection{}",
                    device().is_android() ? "(WiFi recommended!)" : ""),
        ChatColour::orange, ChatReach::here);
}

// --- The relay ---

std::string LinkedSession::relay_password() const {
    const std::string password = wire::reduced(target.password);
    return password.empty() ? wire::no_password : password;
}

void LinkedSession::hear_relay(const wire::Message& message) {
    // Null, which `get_if` gives for another kind of message, counts as not for us. A notice that
    // names another player therefore has no effect here.
    const auto for_us = [](const auto* notice) { return notice && is_own_name(notice->name); };

    if (const auto* assigned = std::get_if<wire::SocketAssigned>(&message)) {
        mp_socket = assigned->socket_id;
        on_socket_assigned();
    } else if (std::holds_alternative<wire::RelayPong>(message)) {
        // Emptying `ping_sent` makes the first reply fix the time: a `PingAnswer` that follows the
        // pong judges the time taken here. The pong leaves `ping_errors` alone.
        if (ping_sent) ping_took = clock_now() - *std::exchange(ping_sent, std::nullopt);
    } else if (for_us(std::get_if<wire::PingAnswer>(&message))) {
        take_ping_answer();
        on_ping_answer();
    } else if (for_us(std::get_if<wire::PeerDropped>(&message))) {
        on_dropped();
    } else if (for_us(std::get_if<wire::PeerOutdated>(&message))) {
        end_with("Please update your game!");
    } else if (const auto* refusal = std::get_if<wire::PeerRefused>(&message); for_us(refusal)) {
        on_refused(refusal->reason);
    }
}

wire::RelayPing LinkedSession::relay_ping() const {
    return {wire::reduced(global().rank_name), mp_socket, version_number()};
}

void LinkedSession::send_relay_ping() {
    network().send(link.id(), packet_of(relay_ping()));
    ping_sent = clock_now();
    ping_took = {};
}

void LinkedSession::ping_relay() {
    // Set before the early return, so that pinging goes on once the connection stands.
    pinging.set(wire::timing::ping_period);
    if (ending() || connecting()) return;
    send(relay_ping());
    ping_sent = clock_now();
    ping_took = {};
    // Counted on sending and cleared by `take_ping_answer`. Without answers the count reads 1, 2
    // and 3, and the fourth ping ends the session as soon as it is sent.
    if (++ping_errors >= most_lost_pings) end_with("Error! Lost connection to server");
}

void LinkedSession::take_ping_answer() {
    ping_errors = 0;
    if (ping_sent) ping_took = clock_now() - *std::exchange(ping_sent, std::nullopt);
    if (!ending() && ping_took >= laggy_ping && !lag_warning_rest.running()) {
        lag_warning_rest.set(lag_warning_period);
        const bool waiting_joiner = role == Role::joiner && in_lobby_rooms();
        scr_add_chat_message(waiting_joiner ? "SERVER:|> WARNING! You may experience lagging!"
                                            : "SERVER:|> WARNING! You may experience lagg!",
                             ChatColour::orange, ChatReach::here);
    }
    // Cleared once judged, or a later answer without a time of its own would be measured by this
    // one.
    ping_took = {};
}

// --- The end ---

void LinkedSession::on_step() {
    if (in_room(room_main_menu)) return destroy();
    // Repeating this in later steps is harmless, as `end_with` keeps its first reason. The session
    // then lives on without `run` until the message is closed.
    if (!exists<obj_mp_lobby>()) end_with("ERROR! Something unexpected happened!");
    if (ending() && !global().ask_question) return destroy();
    if (!exists<obj_mp_lobby>()) return;
    if (online() && pinging.passed()) ping_relay();
    run();
}

void LinkedSession::end_with(std::string_view message) {
    // `farewell` doubles as the flag behind `ending`, so a second reason neither replaces the
    // first nor opens another dialog.
    if (ending()) return;
    farewell = message;
    close_dialog();
    scr_show_message(message);
}

/// A change of room closes the message before it has been read.
void LinkedSession::on_room_start() {
    if (ending() && !in_room(room_main_menu)) scr_show_message(*farewell);
}

void LinkedSession::on_destroy() {
    if (in_room(room_main_menu)) {
        say_goodbye();
    } else if (in_room(room_mp_lobby)) {
        restart_room();
    } else {
        go_to_room(room_main_menu);
    }
    // The lobby is persistent and would outlive the change of room.
    destroy_all<obj_mp_lobby>();
}

}  // namespace vyx
