// A joiner's link to the host, through the relay or on a LAN: its states, and what each event does in each.

#include <string_view>
#include <utility>

#include "engine/engine.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/multiplayer/joiner_session.hpp"
#include "game/multiplayer/lobby.hpp"
#include "game/multiplayer/roster_records.hpp"
#include "wire/link_timing.hpp"

namespace vyx {
namespace {

constexpr TunedFrames heartbeat_period{60};
constexpr TunedFrames retry_period{5};
constexpr TunedFrames redial_rest{15};
constexpr int most_failed_heartbeats = 30;
constexpr std::string_view lost_link = "Lost connection to server..#(Error: CA0)";
constexpr std::string_view silent_host = "Lost connection to host..#(Error: CS41)";

// The silence ladder: play stops at the third time-out, the heartbeats at the fourth, and from the next on
// the link is built anew at each, until the host is given up.
constexpr int play_stops_at = 3;
constexpr int heartbeats_stop_at = wire::timing::joiner_relinks_from - 1;
static_assert(play_stops_at < heartbeats_stop_at && heartbeats_stop_at < wire::timing::joiner_gives_up_at);

}  // namespace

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

// Each state has a rule for every event. An event that cannot befall a state, such as a socket for a link
// that is not up, changes nothing.
void obj_mp_client::decide(LinkEvent event) {
    switch (host_link) {
        case HostLink::dialling: return while_dialling(event);
        case HostLink::knocking: return while_knocking(event);
        case HostLink::seated: return while_seated(event);
        case HostLink::unheard: return while_unheard(event);
        case HostLink::away: return while_away(event);
    }
}

void obj_mp_client::while_dialling(LinkEvent event) {
    using enum LinkEvent;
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
}

/// The relay passes on nothing for a link that it has not let in.
void obj_mp_client::while_knocking(LinkEvent event) {
    using enum LinkEvent;
    switch (event) {
        case let_in: return enter_through_relay();
        case broken:
        case redial_due:
        case timeout:
        case long_timeout:
        case last_timeout: return wait_to_hear_host(event);
        case connected:
        case connect_failed:
        case host_heard:
        case host_advertises: return;
    }
}

void obj_mp_client::while_seated(LinkEvent event) {
    using enum LinkEvent;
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
}

/// What the host says down a link that carries nothing is lost with it.
void obj_mp_client::while_unheard(LinkEvent event) {
    using enum LinkEvent;
    switch (event) {
        case host_heard: host_link = HostLink::seated; return;
        case host_advertises:
            if (!online()) host_link = HostLink::seated;
            return;
        case broken:
        case redial_due:
        case timeout:
        case long_timeout:
        case last_timeout: return wait_to_hear_host(event);
        case connected:
        case connect_failed:
        case let_in: return;
    }
}

/// A link that has not heard the host builds itself anew at each time-out, until the last gives the host up.
void obj_mp_client::wait_to_hear_host(LinkEvent event) {
    using enum LinkEvent;
    switch (event) {
        case broken: return lose_link();
        case redial_due: return dial();
        case timeout:
        case long_timeout: return relink_later();
        case last_timeout: relink_later(); return end_with(silent_host);
        case connected:
        case connect_failed:
        case let_in:
        case host_heard:
        case host_advertises: return;
    }
}

void obj_mp_client::while_away(LinkEvent event) {
    using enum LinkEvent;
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
    // A LAN host lets every link in, and tells the map anew to one that takes over from another.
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

}  // namespace vyx
