/*
 * Runs several whole games in one test and steps them frame by frame in turn on the test's own
 * thread. Free functions such as find, global and roster act on the game that was made current
 * last, so each method picks its machine through game() or sees() before it touches anything. A
 * relay has to be started before the first boot, the host has to be up before a joiner is sent in,
 * and everyone has to be gathered before a map starts. All waiting is counted in frames by until,
 * which calls step.
 */
#include "party.hpp"

#include <chrono>
#include <thread>

#include "game/core/dialog.hpp"
#include "game/menus/fades.hpp"
#include "game/multiplayer/announce.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/multiplayer/lobby.hpp"
#include "game/player/player.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/rounds/zombie.hpp"
#include "server/relay/relay.hpp"
#include "support/ports.hpp"

namespace vyx {
namespace {

/// Connecting and relaying happen on other threads.
void let_other_threads_run() {
    // Frames cost almost no time here, so without a pause a frame limit could run out before those
    // threads have had a turn.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

}  // namespace

// Leaves this machine current, so a caller may go on with global() or create for the same player.
obj_player& Peer::player() {
    auto* player = sees(find<obj_player>);
    if (!player) throw PlayError("this machine is in no game");
    return *player;
}

Party::Party() : net{.tcp_port = free_port(), .udp_port = free_port()} {}

// Defined here because the header only declares server::Relay, and unique_ptr needs the whole type
// to delete it.
Party::~Party() = default;

void Party::start_relay() {
    // The games here run far faster than the clock, so a joiner's game that has stood still for many of its
    // seconds has been silent for a moment only as the relay counts: a call under his name takes his place at
    // once. The party tests play by the clock, with the relay's own patience.
    relay = std::make_unique<server::Relay>(
        server::RelayOptions{.port = 0, .patience = {.joiner_takeover = std::chrono::milliseconds::zero()}});
    // Port 0 lets the system choose, so the real port is read back; boot copies it into each peer.
    net.tcp_port = static_cast<std::uint16_t>(relay->port());
    target.transport = Transport::relay;
}

// Without a relay the game "Fun" is listed as "(LAN) Fun", and joiners have to ask for it by that
// name.
std::string Party::listed_name() const {
    return relay ? target.name : "(LAN) " + target.name;
}

Peer& Party::boot(const std::string& name) {
    // A std::list never moves its elements, so host, ann and bob stay valid when more machines
    // boot.
    Peer& peer = peers.emplace_back();
    peer.options.net = net;
    peer.options.seed = peers.size();
    peer.start_arena(arena);
    global().rank_name = name;
    peer.go_to(room_mp_lobby);
    close_dialog();  // About not being logged in.
    return peer;
}

void Party::open_game() {
    host = &boot("Hana");
    ASSERT_TRUE(start_hosting(target));
    find<obj_mp_lobby>()->phase = LobbyPhase::waiting_room;
    ASSERT_TRUE(until(*host, [] { return !session_connecting(); }));
    // The host's session can be up before the relay lists its game, and a joiner must find it
    // there.
    if (relay) ASSERT_TRUE(until([&] { return !relay->open_games().empty(); }));
}

void Party::send_in(Peer& peer) {
    peer.game();
    find<obj_mp_lobby>()->phase = LobbyPhase::waiting_room;
    start_joining({target.transport, target.address, listed_name(), target.password});
}

Peer& Party::join(const std::string& name) {
    Peer& peer = boot(name);
    send_in(peer);
    return peer;
}

// Ann has her slot before Bob asks for one, so tests can count on 1 for Hana, 2 for Ann and 3 for
// Bob.
void Party::gather() {
    open_game();
    ann = &join("Ann");
    ASSERT_TRUE(until(*ann, [] { return global().mp_id == 2; }));
    bob = &join("Bob");
    ASSERT_TRUE(until_everywhere([] { return roster()[3].name == "Bob"; }));
}

void Party::start_map(int number) {
    const RoomId map = builtin_maps.at(number - 1);
    for (Peer& peer : peers) peer.sees(find<obj_mp_lobby>)->phase = LobbyPhase::map_vote;
    host->game();
    fade_into_map(map);
    announce(wire::MapStart{{number}});
    ASSERT_TRUE(until_everywhere([map] { return in_room(map); }));
    for (Peer& peer : peers) peer.set_invulnerable(true);
    step(2 * arena.frames_per_second);
}

void Party::play() {
    gather();
    start_map();
}

void Party::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        for (Peer& peer : peers) {
            if (peer.frozen) continue;
            peer.step();
            if (relay || session_connecting()) let_other_threads_run();
        }
    }
}

// The condition is tested before each frame and once more at the end, so a limit of 0 is a plain
// check. It can run twice on the same frame, which its side effects must allow.
bool Party::until(const std::function<bool()>& condition, int limit) {
    for (int frame = 0; frame < limit && !condition(); ++frame) step();
    return condition();
}

// The last thing this does is test the condition on that machine, so the peer is still current on
// return.
bool Party::until(Peer& peer, const std::function<bool()>& condition, int limit) {
    return until([&] { return peer.sees(condition); }, limit);
}

bool Party::until_shown(Peer& peer, std::string_view text, int limit) {
    return until([&] { return peer.shows(text); }, limit);
}

bool Party::until_everywhere(const std::function<bool()>& condition, int limit) {
    const auto holds = [&](Peer& peer) { return peer.frozen || peer.sees(condition); };
    return until([&] { return std::ranges::all_of(peers, holds); }, limit);
}

// One frame down and one frame up makes a single press, and leaves the key free for the next use.
void Party::use(Peer& peer) {
    step(8);
    const Key key = peer.sees(find<obj_level_counter>)->use_key;
    for (const bool down : {true, false}) {
        peer.set_key(key, down);
        step();
    }
}

// The host stays current afterwards, so callers can go on creating or finding things there.
obj_zombie& Party::dummy(Vec2 at, double hp) {
    host->game();
    auto& zombie = create<obj_zombie>(at);
    zombie.speedi = 0;
    zombie.hp = zombie.start_hp = hp;
    return zombie;
}

Socket Party::raw_connection() {
    host->game();
    Socket socket = network().connect(target.address, net.tcp_port);
    // On a LAN step sleeps only while a session is connecting, so the pause is made here.
    for (int frame = 0; frame < 20; ++frame) {
        let_other_threads_run();
        step();
    }
    return socket;
}

void Party::send_raw(const Socket& socket, wire::MessageRef message, const std::string& session) {
    host->game();
    network().send(socket.id(),
                   wire::encode({.session = session.empty() ? listed_name() : session}, message));
    step(3);
}

}  // namespace vyx
