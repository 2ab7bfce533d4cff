#include "game/multiplayer/joiner_session.hpp"

#include <string_view>
#include <utility>

#include "engine/engine.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/multiplayer/lobby.hpp"
#include "game/multiplayer/roster_records.hpp"
#include "game/player/player.hpp"

namespace vyx {
namespace {

constexpr double first_report = 30;  ///< Of the position, and the first ping.
constexpr double heartbeat_period = 60;
constexpr double retry_period = 5;
constexpr double redial_rest = 15;
constexpr double ask_after_game = 35;
constexpr int most_failed_heartbeats = 30;
constexpr std::string_view lost_link = "Lost connection to server..#(Error: CA0)";

// The first time-out falls after a second of silence, and each takes a second longer than the last.
constexpr double first_timeout = 30;
constexpr double timeouts_until_play_stops = 2;
constexpr double timeouts_until_reconnect = 3;
constexpr double timeouts_until_end = 6;

constexpr double position_period = 45;
constexpr double gear_period = 3;
constexpr int looks_between_records = 15;
constexpr double unreported_turn = 90;

}  // namespace

void obj_mp_client::join(const SessionTarget& game) {
    target = game;
    position_report.set(first_report);
    ping_relay_in(first_report);
    dial();
}

void obj_mp_client::run() {
    hear_what_was_held();
    if (!ending() && (!dialling || relinking)) watch_silence();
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

void obj_mp_client::send(wire::MessageRef message) {
    network().send(link.id(), packet_of(message));
}

void obj_mp_client::dial() {
    if (ending()) return;
    dialling = true;
    open_link();
}

void obj_mp_client::on_network(const NetEvent& event) {
    if (!link || event.socket != link.id()) return;
    if (event.kind == NetEvent::Kind::connected) on_connected();
    if (event.kind == NetEvent::Kind::connect_failed) on_connect_failed();
    if (event.kind == NetEvent::Kind::disconnected) on_link_broken();
    if (event.kind != NetEvent::Kind::data) return;
    hear_what_was_held();
    hear_host(event);
}

/// A LAN host is asked at once, so that a full game can say so.
void obj_mp_client::on_connected() {
    dialling = false;
    relinking = false;
    if (!std::exchange(was_connected, true)) warn_of_bad_connections();
    // A LAN host tells the map anew to a connection that takes over from another.
    if (!online()) {
        check_connection = false;
        behind_the_game = false;
    }
    info_sent = false;
    heartbeat.set(scaled_frames(retry_period));
    asking.set(1);
}

void obj_mp_client::on_connect_failed() {
    dialling = false;
    if (ending()) return;
    if (relinking) return redialling.set(redial_rest);
    if (auto* lobby = find<obj_mp_lobby>()) lobby->phase = LobbyPhase::game_list;
    if (!in_room(room_mp_lobby)) go_to_room(room_mp_lobby);
    end_with("Error - can not connect to server!!");
}

/// A LAN host takes a closed link as a leave, so whether its game has ended or the link has broken, there is
/// no slot to dial back to. The relay's link breaks as a router restarts or a network changes: it is dialled
/// again at once, and again, for as long as the time-out ladder would wait for a silent host. The slot is
/// kept meanwhile, since the host hears nothing either.
void obj_mp_client::on_link_broken() {
    if (ending()) return;
    if (!online()) return end_with(lost_link);
    relinking = true;
    behind_the_game = true;
    check_connection = true;
    dial();
}

void obj_mp_client::on_socket_assigned() {
    send(wire::JoinGame{.socket_id = mp_socket,
                        .session = target.name,
                        .password = relay_password(),
                        .name = global().rank_name});
    check_connection = false;
    // From the lobby, the join request is the new link's first word: a heartbeat under a name that the host
    // has dropped tells it of a game that played on unseen, and is answered that its slot is gone.
    ask_to_join();
    // Whatever the host said meanwhile went nowhere: the map is told anew, as to a late joiner.
    if (in_rooms(Rooms::game) && std::exchange(behind_the_game, false))
        send(wire::WorldRequest{.slot = global().mp_id});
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

void obj_mp_client::note_sign_of_life() {
    server_timeout = 0;
    connection_errors = 0;
    check_connection = false;
}

void obj_mp_client::watch_silence() {
    if (++server_timeout < scaled_frames(first_timeout * (1 + connection_errors))) return;
    server_timeout = 0;
    connection_errors += scaled_frames(1);
    if (check_connection && !relinking) {
        // What the host says down the old link is lost with it.
        link.close();
        behind_the_game = true;
        redialling.set(redial_rest);
    }
    if (above(connection_errors, timeouts_until_reconnect)) check_connection = true;
    if (above(connection_errors, timeouts_until_end))
        end_with(relinking ? lost_link : "Lost connection to host..#(Error: CS41)");
}

bool obj_mp_client::reconnecting() const {
    return relinking || above(connection_errors, timeouts_until_play_stops);
}

void obj_mp_client::ask_to_join() {
    if (in_room(room_mp_lobby)) asking.set(scaled_frames(retry_period));
    if (info_sent || check_connection || !in_lobby_rooms()) return;
    send(join_request());
    info_sent = true;
    info_sent_counter = 0;
}

void obj_mp_client::reset_after_game() {
    info_sent = false;
    asking.set(ask_after_game);
}

void obj_mp_client::beat() {
    heartbeat.set(scaled_frames(heartbeat_period));
    if (ending() || check_connection) return;
    if (network().send(link.id(), packet_of(wire::Heartbeat{global().rank_name, own_player_paused()}))) {
        disconnect_errors = 0;
        return;
    }
    heartbeat.set(scaled_frames(retry_period));
    if (++disconnect_errors == most_failed_heartbeats) end_with(lost_link);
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
