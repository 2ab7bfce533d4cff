#include "game/multiplayer/joiner_session.hpp"

#include <utility>

#include "engine/engine.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/multiplayer/lobby.hpp"
#include "game/multiplayer/roster_records.hpp"
#include "game/player/player.hpp"

namespace vyx {
namespace {

using namespace std::chrono_literals;

constexpr double first_report = 30;  ///< Of the position.
constexpr double join_request_poll = 5;
constexpr auto first_ping = 1s;
constexpr double ask_after_game = 35;

constexpr double position_period = 45;
constexpr double gear_period = 3;
constexpr int looks_between_records = 15;
constexpr double unreported_turn = 90;

}  // namespace

void obj_mp_client::join(const SessionTarget& game) {
    target = game;
    link_rules = JoinerLink(online(), JoinerLink::State::dialling, clock_now());
    position_report.set(first_report);
    ping_relay_in(first_ping);
    open_link();
}

void obj_mp_client::run() {
    hear_what_was_held();
    decide(JoinerLink::Event::time_passes);
    const auto* player = find<obj_player>();
    if (!player) return;
    if (reported.changes.changed(*player)) share_gear_in(1);
    follow_zombie_count();
    if (reported.position.outdated(*player, player->mp_dir)) send_position(*player);
}

void obj_mp_client::say_goodbye() {
    if (global().mp_id > host_slot) send(wire::PlayerLeave{global().mp_id});
}

// --- The link ---

void obj_mp_client::on_network(const NetEvent& event) {
    using enum JoinerLink::Event;
    if (!link || event.socket != link.id()) return;
    switch (event.kind) {
        case NetEvent::Kind::connected: return decide(connected);
        case NetEvent::Kind::connect_failed: return decide(connect_failed);
        case NetEvent::Kind::disconnected: return decide(broken);
        case NetEvent::Kind::data: hear_what_was_held(); return hear_host(event);
        case NetEvent::Kind::accepted:
        case NetEvent::Kind::datagram: return;
    }
}

void obj_mp_client::on_socket_assigned() {
    decide(JoinerLink::Event::let_in);
}

/// The relay says so when a connection that it still hears holds the name: to a call back, the connection
/// that this machine has given up, unless another game of the same player has taken the seat.
void obj_mp_client::on_refused(const std::string& reason) {
    refusal = reason;
    decide(reason == "Invalid username!" ? JoinerLink::Event::name_taken : JoinerLink::Event::refused);
}

void obj_mp_client::on_dropped() {
    decide(JoinerLink::Event::dropped);
}

void obj_mp_client::decide(JoinerLink::Event event) {
    if (!ending()) act(link_rules.on(event, clock_now()));
}

void obj_mp_client::act(JoinerLink::Action action) {
    using enum JoinerLink::Action;
    switch (action) {
        case nothing: return;
        case dial: return open_link();
        case hang_up: return link.close();
        case greet: return see_link_up();
        case enter: return enter_through_relay();
        case beat: return this->beat();
        case give_up: return give_up_dialling();
        case lose_link: return end_with("Lost connection to server..#(Error: CA0)");
        case lose_host: return end_with("Lost connection to host..#(Error: CS41)");
        case be_dropped: return end_with("Disconnected from server.");
        case be_refused: return end_with(refusal);
    }
}

/// A LAN host is asked at once, so that a full game can say so.
void obj_mp_client::see_link_up() {
    if (!std::exchange(was_connected, true)) warn_of_bad_connections();
    info_sent = false;
    asking.set(1);
    if (!online()) ask_to_join();
}

/// Whatever the host said since the link was dropped went nowhere: in a game, the map is told anew, as to a
/// late joiner. The first link is let in in the lobby. From the lobby, the join request is the link's first
/// word: a heartbeat under a name that the host has dropped tells it of a game that played on unseen, and
/// is answered that its slot is gone.
void obj_mp_client::enter_through_relay() {
    send(wire::JoinGame{.socket_id = mp_socket,
                        .session = target.name,
                        .password = relay_password(),
                        .name = global().rank_name});
    ask_to_join();
    if (in_rooms(Rooms::game)) send(wire::WorldRequest{.slot = global().mp_id});
}

void obj_mp_client::give_up_dialling() {
    if (auto* lobby = find<obj_mp_lobby>()) lobby->phase = LobbyPhase::game_list;
    if (!in_room(room_mp_lobby)) go_to_room(room_mp_lobby);
    end_with("Error - can not connect to server!!");
}

void obj_mp_client::note_sign_of_life() {
    decide(JoinerLink::Event::host_heard);
}

bool obj_mp_client::reconnecting() const {
    return link_rules.reconnecting();
}

void obj_mp_client::ask_to_join() {
    if (in_room(room_mp_lobby)) asking.set(scaled_frames(join_request_poll));
    if (info_sent || link_rules.state() != JoinerLink::State::seated || !in_lobby_rooms()) return;
    send(join_request());
    info_sent = true;
    info_sent_counter = 0;
}

void obj_mp_client::beat() {
    const bool sent =
        network().send(link.id(), packet_of(wire::Heartbeat{global().rank_name, own_player_paused()}));
    decide(sent ? JoinerLink::Event::heartbeat_sent : JoinerLink::Event::heartbeat_failed);
}

// --- What the host says ---

void obj_mp_client::send(wire::MessageRef message) {
    network().send(link.id(), packet_of(message));
}

void obj_mp_client::hear_host(const NetEvent& event) {
    const auto packet = read(event);
    if (packet && too_early(*packet)) return held.push_back(event);
    const Route* route = packet ? dispatch(*packet) : nullptr;
    if (route && in_rooms(route->sign_of_life)) note_sign_of_life();
}

/// The host enters the map first, and a link that stalls for a moment brings the start of the game together
/// with the first zombies, made before this machine got there. The lobby rooms act on none of the
/// game's news, so what comes on the way in waits for the map.
bool obj_mp_client::too_early(const wire::Packet& packet) const {
    return entering_map && in_lobby_rooms() && meant_for_game_rooms(packet.command, role);
}

/// In the order in which it came, and before anything that comes later.
void obj_mp_client::hear_what_was_held() {
    if (held.empty() || !in_rooms(Rooms::game)) return;
    for (const NetEvent& event : std::exchange(held, {})) hear_host(event);
}

void obj_mp_client::reset_after_game() {
    info_sent = false;
    asking.set(ask_after_game);
}

// --- Reports of a game ---

void obj_mp_client::on_room_start() {
    LinkedSession::on_room_start();
    entering_map = false;
    if (!in_rooms(Rooms::game)) held.clear();
    reported = {};
    total_zombies = 0;
}

/// The count on the HUD runs up as it does on the host.
void obj_mp_client::follow_zombie_count() const {
    global().total_zombies = std::min(global().total_zombies + 1, total_zombies);
}

void obj_mp_client::report_position() {
    if (!roster()[global().mp_id].taken()) return end_with("Lost connection to host..#(Error: CA2)");
    position_report.set(scaled_frames(position_period));
    if (const auto* player = find<obj_player>()) send_position(*player);
}

void obj_mp_client::send_position(const obj_player& player) {
    send(wire::PlayerState{{reported.position.record(global().mp_id, player, player.mp_dir)}});
}

/// One record at a time, and the status comes first.
void obj_mp_client::report_gear() {
    gear_report.set(scaled_frames(gear_period));
    auto* player = find<obj_player>();
    if (!player) return;
    ++reported.secondary_send_counter;
    const auto gun = own_gun_record();
    const bool gun_due = gun && take_gun_news(*gun);
    if (take_status_news(*player)) {
        send(wire::PlayerState{{own_status_record(*player)}});
    } else if (gun_due) {
        send(wire::PlayerState{{*gun}});
    } else {
        return;
    }
    reported.secondary_send_counter = 0;
}

bool obj_mp_client::take_gun_news(const wire::PlayerGun& gun) {
    const bool due = reported.secondary_send_counter >= looks_between_records ||
                     gun.sprite != reported.last_send_sprite ||
                     turn_between(gun.angle, reported.last_send_angle) > unreported_turn;
    if (due) {
        reported.last_send_sprite = gun.sprite;
        reported.last_send_angle = gun.angle;
    }
    return due;
}

bool obj_mp_client::take_status_news(const obj_player& player) {
    const bool paused = own_player_paused();
    const bool due = ++reported.status_age > looks_between_records || player.hp != reported.last_send_hp ||
                     paused != reported.last_send_paused;
    if (due) {
        reported.status_age = 0;
        reported.last_send_hp = player.hp;
        reported.last_send_paused = paused;
    }
    return due;
}

}  // namespace vyx
