#include "game/multiplayer/host_session.hpp"

#include <algorithm>
#include <utility>

#include "engine/engine.hpp"
#include "game/core/dialog.hpp"
#include "game/core/frame_time.hpp"
#include "game/multiplayer/chat.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/multiplayer/lobby.hpp"
#include "game/multiplayer/roster_records.hpp"
#include "game/player/player.hpp"
#include "wire/link_timing.hpp"
#include "wire/names.hpp"

namespace vyx {
namespace {

using namespace std::chrono_literals;

constexpr auto first_broadcast = TunedFrames{10};
constexpr auto broadcast_period = 1s;
constexpr double roster_period = 10;
constexpr auto advertising_rest = TunedFrames{250};  ///< After a game.
constexpr int last_round_to_join = 30;
constexpr double first_snapshot = 15;
constexpr double snapshot_period = 30;
constexpr double round_news_delay = 5;  ///< After a zombie's death.
constexpr double gear_period = 75;
/// For a join request to follow a heartbeat under a dropped name, from a new game of that player's.
constexpr auto join_grace = 1s;

wire::PlayerGun gun_record(const obj_ghost_player& ghost) {
    return {.slot = ghost.my_id,
            .angle = ghost.gun_angle,
            .sprite = {ghost.gun_sprite},
            .image_speed = ghost.gun_image_speed};
}

wire::PlayerStatus status_record(const obj_ghost_player& ghost) {
    const RosterEntry& player = roster()[ghost.my_id];
    return {.slot = ghost.my_id,
            .health = ghost.hp,
            .paused = ghost.talking,
            .money = player.money,
            .kills = player.kills};
}

}  // namespace

void obj_mp_server::on_create() {
    LinkedSession::on_create();
    global().mp_id = host_slot;
    snapshot.set(first_snapshot);
    roster_timer.set(roster_period);
    advertising.set(wire::timing::free_slot_period);
    last_run = clock_now();
    warn_of_bad_connections();
}

void obj_mp_server::run() {
    run_deadlines();
    drop_silent_joiners();
    weigh_doubted_heartbeats();
    if (!exists<obj_player>()) return;
    watch_for_gear_changes();
    send(positions(false));  // Even without a record it is the joiners' sign of life.
}

void obj_mp_server::say_goodbye() {
    send(wire::ServerDestroyed{});
}

// --- The links ---

void obj_mp_server::host_on_lan(const SessionTarget& game, Socket listening) {
    target = game;
    target.name = "(LAN) " + game.name;
    listener = std::move(listening);
    broadcasting.set(first_broadcast);
}

void obj_mp_server::host_through_relay(const SessionTarget& game) {
    target = game;
}

void obj_mp_server::on_network(const NetEvent& event) {
    if (!exists<obj_mp_lobby>()) return;
    if (kept_seat && event.socket == kept_seat.id()) hear_kept_seat(event);
    if (link && event.socket == link.id()) hear_relay_link(event);
    if (listener && event.listener == listener.id()) hear_lan_guest(event);
}

void obj_mp_server::hear_lan_guest(const NetEvent& event) {
    if (event.kind == NetEvent::Kind::accepted) return guests.add(event.socket);
    if (event.kind == NetEvent::Kind::disconnected) return see_guest_off(event.socket);
    const auto packet = read(event);
    if (!packet) return;

    const LanGuests::Verdict verdict = guests.check(event.socket, packet->message);
    if (verdict == LanGuests::Verdict::taken_over) tell_map_to(guests.name_at(event.socket));
    if (verdict == LanGuests::Verdict::genuine || verdict == LanGuests::Verdict::taken_over)
        dispatch(*packet);
    if (verdict == LanGuests::Verdict::name_taken) {
        // To the newcomer alone: the name's owner would take it as being dropped.
        const std::string& name = std::get<wire::JoinRequest>(packet->message).name;
        network().send(event.socket, packet_of(wire::ServerFull{wire::reduced(name)}));
    }
}

/// A joiner's game that closes its link has ended, or has given up on us: he has left, unless his game has
/// dialled anew already.
void obj_mp_server::see_guest_off(SocketId socket) {
    const std::string name = guests.name_at(socket);
    if (guests.see_off(socket)) return tell_map_to(name);
    if (name.empty()) return;
    if (const auto slot = joiner_slot_of(name)) take(wire::PlayerLeave{*slot});
}

/// What was said on a joiner's old connection while it stalled did not reach him: he is told the map anew,
/// as a late joiner is.
void obj_mp_server::tell_map_to(const std::string& name) {
    const auto slot = joiner_slot_of(name);
    if (slot && in_rooms(Rooms::game)) take(wire::WorldRequest{*slot});
}

// --- Finding and keeping players ---

/// What other programs wait for runs on the clock, however many frames a second the game reaches.
void obj_mp_server::run_deadlines() {
    if (online()) decide(HostLinkMachine::Event::time_passes);
    if (broadcasting.passed()) broadcast_on_lan();
    if (advertising.passed()) advertise_free_slot();
    const ClockTime now = clock_now();
    const ClockTime passed = now - std::exchange(last_run, now);
    guests.count_silence(passed);
    // While the host's own link to the relay is away, the joiners' silence is its own: it holds their slots.
    if (online() && relay_link.state() != HostLinkMachine::State::seated) return;
    for (const int slot : joiner_slots) {
        if (roster()[slot].taken()) roster()[slot].counter += passed.count();
    }
}

/// It stops for good once the lobby room has been left.
void obj_mp_server::broadcast_on_lan() {
    broadcasting.clear();
    if (!in_room(room_mp_lobby)) return;
    network().broadcast(net_settings().udp_port, wire::encode_discovery(target.name));
    broadcasting.set(broadcast_period);
}

void obj_mp_server::advertise_free_slot() {
    advertising.set(wire::timing::free_slot_period);
    const auto* lobby = find<obj_mp_lobby>();
    const bool waiting = lobby && lobby->phase == LobbyPhase::waiting_room;
    const bool open_game = !in_room(room_mp_lobby) && global().level <= last_round_to_join;
    if ((waiting || open_game) && free_joiner_slot()) send(wire::FreeSlotNotice{target.name});
}

void obj_mp_server::reset_after_game() {
    advertising.set(advertising_rest);
}

void obj_mp_server::keep_pushing_roster() {
    roster_timer.set(roster_period);
    if (in_lobby_rooms()) scr_update_player_list();
}

void obj_mp_server::scr_update_player_list() {
    roster()[host_slot].paused = own_player_paused();
    send(roster_push());
}

void obj_mp_server::drop_silent_joiners() {
    for (const int slot : joiner_slots) {
        RosterEntry& joiner = roster()[slot];
        if (!joiner.taken() || joiner.counter <= wire::timing::host_patience.count()) continue;
        send(wire::ServerFull{wire::reduced(joiner.name)});
        scr_add_chat_message(joiner.name + " disconnected!", ChatColour::red, ChatReach::everyone);
        guests.remove_player(joiner.name);
        dropped[slot] = joiner.name;
        joiner.name = wire::free_slot_name;
        joiner.counter = 0;
    }
}

/// A dropped player's game may have called the relay again before the notice came, and so never heard it: he
/// is told again when he plays on.
void obj_mp_server::remind_dropped(const std::string& name) {
    if (!name.empty() && std::ranges::find(dropped, name) != dropped.end())
        send(wire::ServerFull{wire::reduced(name)});
}

/// A player's new game may say its heartbeat before its join request, as older games do: a heartbeat under a
/// dropped name is his old game's only if no join request under it follows, and only then is it told.
void obj_mp_server::doubt_heartbeat(const std::string& name) {
    if (name.empty() || std::ranges::find(dropped, name) == dropped.end()) return;
    if (std::ranges::find(doubted_heartbeats, name, &DoubtedHeartbeat::name) != doubted_heartbeats.end())
        return;
    doubted_heartbeats.push_back({.name = name, .due = clock_now() + join_grace});
}

void obj_mp_server::weigh_doubted_heartbeats() {
    const auto due = std::ranges::partition(
        doubted_heartbeats, [now = clock_now()](const DoubtedHeartbeat& doubt) { return doubt.due > now; });
    for (const DoubtedHeartbeat& doubt : due) remind_dropped(doubt.name);
    doubted_heartbeats.erase(due.begin(), due.end());
}

void obj_mp_server::invite_into_game() {
    if (!in_rooms(Rooms::game)) return;
    send(wire::GameRunning{.map = {current_map().value_or(-1) + 1}});
    scr_create_ghost_players();
}

// --- Reports of a game ---

void obj_mp_server::on_room_start() {
    LinkedSession::on_room_start();
    relayed = {};
    own_changes = {};
}

wire::PlayerState obj_mp_server::positions(bool even_if_known) {
    wire::PlayerState state;
    const auto add = [&](int slot, const Ally& player, Side walking) {
        SentPosition& sent = relayed[slot].position;
        if (even_if_known || sent.outdated(player, walking))
            state.records.emplace_back(sent.record(slot, player, walking));
    };
    if (const auto* player = find<obj_player>()) add(host_slot, *player, player->mp_dir);
    for (const int slot : joiner_slots) {
        if (const auto* ghost = ghost_player(slot)) add(slot, *ghost, ghost->dir);
    }
    return state;
}

void obj_mp_server::watch_for_gear_changes() {
    if (own_changes.changed(*find<obj_player>())) share_gear_in(1);
    for (const obj_ghost_player& ghost : each<obj_ghost_player>()) {
        double& sent_speed = relayed[ghost.my_id].last_sent_image_speed;
        if (std::exchange(sent_speed, ghost.image_speed) != ghost.image_speed) share_gear_in(1);
    }
}

void obj_mp_server::send_snapshot() {
    snapshot.set(scaled_frames(snapshot_period));
    if (!exists<obj_player>()) return;
    if (update_turn == Snapshot::positions) {
        send(positions(true));
        update_turn = Snapshot::round;
    } else {
        send_round_info();
        update_turn = Snapshot::positions;
    }
}

void obj_mp_server::send_round_info() {
    send(wire::RoundInfo{.round = global().level, .total_zombies = global().total_zombies});
}

void obj_mp_server::share_round_soon() {
    update_turn = Snapshot::round;
    snapshot.set(round_news_delay);
}

void obj_mp_server::send_gear() {
    gear_report.set(scaled_frames(gear_period));
    auto* player = find<obj_player>();
    const auto own_gun = own_gun_record();
    if (!player || !own_gun) return;

    using Record = wire::PlayerRecord;
    const bool guns = secondary_update_turn == Gear::gun;
    wire::PlayerState state{{guns ? Record(*own_gun) : Record(own_status_record(*player))}};
    for (const int slot : joiner_slots) {
        if (const auto* ghost = ghost_player(slot))
            state.records.push_back(guns ? Record(gun_record(*ghost)) : Record(status_record(*ghost)));
    }
    send(state);
    secondary_update_turn = guns ? Gear::status : Gear::gun;
}

}  // namespace vyx
