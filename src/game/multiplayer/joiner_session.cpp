#include "game/multiplayer/joiner_session.hpp"

#include <string_view>
#include <utility>

#include "engine/engine.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/multiplayer/lobby.hpp"
#include "game/multiplayer/roster_records.hpp"
#include "game/player/player.hpp"
#include "wire/link_timing.hpp"

namespace vyx {
namespace {

using namespace std::chrono_literals;

constexpr double first_report = 30;  ///< Of the position.
constexpr auto first_ping = 1s;
constexpr TunedFrames heartbeat_period{60};
constexpr TunedFrames retry_period{5};
constexpr TunedFrames redial_rest{15};
constexpr double ask_after_game = 35;
constexpr int most_failed_heartbeats = 30;
constexpr std::string_view lost_link = "Lost connection to server..#(Error: CA0)";
constexpr std::string_view silent_host = "Lost connection to host..#(Error: CS41)";

// The silence ladder: play stops at the third time-out, the heartbeats at the fourth, and from the next on
// the link is built anew at each, until the host is given up.
constexpr int play_stops_at = 3;
constexpr int heartbeats_stop_at = wire::timing::joiner_relinks_from - 1;
static_assert(play_stops_at < heartbeats_stop_at && heartbeats_stop_at < wire::timing::joiner_gives_up_at);

constexpr double position_period = 45;
constexpr double gear_period = 3;
constexpr int looks_between_records = 15;
constexpr double unreported_turn = 90;

}  // namespace

void obj_mp_client::join(const SessionTarget& game) {
    target = game;
    position_report.set(first_report);
    ping_relay_in(frames_lasting(first_ping));
    dial();
}

void obj_mp_client::run() {
    hear_what_was_held();
    if (!ending() && host_link != HostLink::dialling) watch_silence();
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

void obj_mp_client::on_network(const NetEvent& event) {
    if (!link || event.socket != link.id()) return;
    if (event.kind == NetEvent::Kind::connected) decide(LinkEvent::connected);
    if (event.kind == NetEvent::Kind::connect_failed) decide(LinkEvent::connect_failed);
    if (event.kind == NetEvent::Kind::disconnected) decide(LinkEvent::broken);
    if (event.kind != NetEvent::Kind::data) return;
    hear_what_was_held();
    hear_host(event);
}

void obj_mp_client::on_socket_assigned() {
    decide(LinkEvent::let_in);
}

// Events that cannot befall a state, such as a socket for a link that is not up, change nothing.
void obj_mp_client::decide(LinkEvent event) {
    using enum LinkEvent;
    switch (host_link) {
        case HostLink::dialling:
            switch (event) {
                case connected: return see_link_up();
                case connect_failed: return give_up_dialling();
                case broken: return lose_link();
                case redial_due: return dial();
                case let_in:
                case host_heard:
                case host_advertises:
                case timeout:
                case long_timeout:
                case last_timeout: return;
            }
            return;
        case HostLink::knocking:
            switch (event) {
                case let_in: return enter_through_relay();
                case broken: return lose_link();
                case redial_due: return dial();
                case timeout:
                case long_timeout: return relink_later();
                case last_timeout: relink_later(); return end_with(silent_host);
                case connected:
                case connect_failed:
                case host_heard:
                case host_advertises: return;
            }
            return;
        case HostLink::seated:
            switch (event) {
                case broken: return lose_link();
                case redial_due: return dial();
                case long_timeout: host_link = HostLink::unheard; return;
                case last_timeout: host_link = HostLink::unheard; return end_with(silent_host);
                case connected:
                case connect_failed:
                case let_in:
                case host_heard:
                case host_advertises:
                case timeout: return;
            }
            return;
        // What the host says down a link that carries nothing is lost with it.
        case HostLink::unheard:
            switch (event) {
                case host_heard: host_link = HostLink::seated; return;
                case host_advertises:
                    if (!online()) host_link = HostLink::seated;
                    return;
                case broken: return lose_link();
                case redial_due: return dial();
                case timeout:
                case long_timeout: return relink_later();
                case last_timeout: relink_later(); return end_with(silent_host);
                case connected:
                case connect_failed:
                case let_in: return;
            }
            return;
        case HostLink::away:
            switch (event) {
                case connected: return see_link_up();
                case connect_failed: return dial_later();
                case broken: return lose_link();
                case redial_due: return dial();
                case last_timeout: return end_with(lost_link);
                case let_in:
                case host_heard:
                case host_advertises:
                case timeout:
                case long_timeout: return;
            }
            return;
    }
}

/// A call from away stays away until the link is up.
void obj_mp_client::dial() {
    if (ending()) return;
    if (host_link != HostLink::away) host_link = HostLink::dialling;
    open_link();
}

/// A LAN host is asked at once, so that a full game can say so.
void obj_mp_client::see_link_up() {
    if (!std::exchange(was_connected, true)) warn_of_bad_connections();
    info_sent = false;
    heartbeat.set(frames_lasting(retry_period));
    asking.set(1);
    host_link = HostLink::knocking;
    // A LAN host tells the map anew to a connection that takes over from another.
    if (!online()) take_seat();
}

/// From the lobby, the join request is the link's first word: a heartbeat under a name that the host has
/// dropped tells it of a game that played on unseen, and is answered that its slot is gone.
void obj_mp_client::take_seat() {
    host_link = HostLink::seated;
    ask_to_join();
}

/// Whatever the host said since the link was dropped went nowhere: in a game, the map is told anew, as to a
/// late joiner. The first link is let in in the lobby.
void obj_mp_client::enter_through_relay() {
    send(wire::JoinGame{.socket_id = mp_socket,
                        .session = target.name,
                        .password = relay_password(),
                        .name = global().rank_name});
    take_seat();
    if (in_rooms(Rooms::game)) send(wire::WorldRequest{.slot = global().mp_id});
}

void obj_mp_client::dial_later() {
    if (!ending()) redialling.set(frames_lasting(redial_rest));
}

void obj_mp_client::relink_later() {
    link.close();
    host_link = HostLink::unheard;
    redialling.set(frames_lasting(redial_rest));
}

/// A LAN host takes a closed link as a leave, so whether its game has ended or the link has broken, there is
/// no slot to dial back to. The relay's link breaks as a router restarts or a network changes: it is dialled
/// again at once, and again, for as long as the time-out ladder would wait for a silent host. The slot is
/// kept meanwhile, since the host hears nothing either.
void obj_mp_client::lose_link() {
    if (ending()) return;
    if (!online()) return end_with(lost_link);
    host_link = HostLink::away;
    dial();
}

void obj_mp_client::give_up_dialling() {
    if (ending()) return;
    if (auto* lobby = find<obj_mp_lobby>()) lobby->phase = LobbyPhase::game_list;
    if (!in_room(room_mp_lobby)) go_to_room(room_mp_lobby);
    end_with("Error - can not connect to server!!");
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
    timeouts = 0;
    decide(LinkEvent::host_heard);
}

void obj_mp_client::watch_silence() {
    if (++server_timeout < frames_lasting(wire::timing::joiner_timeout_length(timeouts + 1))) return;
    server_timeout = 0;
    ++timeouts;
    using enum LinkEvent;
    decide(timeouts >= wire::timing::joiner_gives_up_at ? last_timeout
           : timeouts >= heartbeats_stop_at             ? long_timeout
                                                        : timeout);
}

bool obj_mp_client::reconnecting() const {
    return host_link == HostLink::away || timeouts >= play_stops_at;
}

void obj_mp_client::ask_to_join() {
    if (in_room(room_mp_lobby)) asking.set(frames_lasting(retry_period));
    if (info_sent || host_link != HostLink::seated || !in_lobby_rooms()) return;
    send(join_request());
    info_sent = true;
    info_sent_counter = 0;
}

void obj_mp_client::reset_after_game() {
    info_sent = false;
    asking.set(ask_after_game);
}

void obj_mp_client::beat() {
    heartbeat.set(frames_lasting(heartbeat_period));
    if (ending() || host_link != HostLink::seated) return;
    if (network().send(link.id(), packet_of(wire::Heartbeat{global().rank_name, own_player_paused()}))) {
        disconnect_errors = 0;
        return;
    }
    heartbeat.set(frames_lasting(retry_period));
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
