// A real host or joiner, in the lobby or in a game, whose peers say whatever they like.

#include <utility>

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "fuzz/target.hpp"
#include "game/core/dialog.hpp"
#include "game/multiplayer/lobby.hpp"
#include "game/multiplayer/net_session.hpp"
#include "game/multiplayer/session.hpp"
#include "support/game_test.hpp"

namespace vyx::fuzz {
namespace {

// Plays whole multiplayer sessions in one real game whose peers are made up from the input. The
// first byte sets the situation, and the rest is a row of turns, each a packet or a closed
// connection and a number of frames to run. Victim starts the session, queues the turns as events
// in ScriptedNetwork, which the game polls, and at the end requires that the game can leave. The
// same game serves every input, so each session must be left before the next begins.
const std::string session_name = "(LAN) Fun";
constexpr int most_frames = 200;  ///< For one input.
// Run on top of most_frames, even when the turns have used those up.
constexpr int frames_at_the_end = 8;

/// The first byte of an input.
struct Situation {
    bool hosts = false;
    bool online = false;
    int map = 0;  ///< From 1; 0 is the waiting room.

    // Byte 7 is an online host on map 1: bits 0 and 1 are set, and 7 / 4 = 1. The remainder keeps
    // the map within the built-in ones, so play can look it up.
    static Situation from(int byte) {
        return {(byte & 1) != 0, (byte & 2) != 0, byte / 4 % static_cast<int>(builtin_maps.size() + 1)};
    }
    // Undoes `from` as long as the map exists: a LAN host on map 2 is 1 + 8 = 9.
    char byte() const { return static_cast<char>(hosts + 2 * online + 4 * map); }
};

/// The `who` of a turn. The turn's bytes are a command and its payload; with none, the connection closes.
struct Delivery {
    int guest = 0;  ///< Which of a LAN host's four connections.
    bool as_relay = false;
    int frames = 0;  ///< Run afterwards.

    // Byte 13 is guest 1, as the relay, with 1 frame afterwards. One byte has room for 31 frames
    // at most.
    static Delivery from(int byte) { return {byte & 3, (byte & 4) != 0, byte / 8}; }
    int byte() const { return guest + 4 * as_relay + 8 * frames; }
};

/// Sockets that lead nowhere. What the game hears is whatever has been put into `events`.
class ScriptedNetwork final : public Network {
public:
    static constexpr SocketId listener{1};
    static constexpr SocketId link{2};
    // Guests 0 to 3 have the sockets 3 to 6, clear of the two ids above.
    static constexpr int first_guest = 3;

    std::vector<NetEvent> events;

private:
    Socket listen(std::uint16_t /*port*/, int /*max_connections*/) override { return {*this, listener}; }

    Socket connect(std::string_view /*host*/, std::uint16_t /*port*/) override {
        // Only queued here, so the game hears of the connection at a later poll and not in the
        // middle of this call.
        events.push_back({.kind = NetEvent::Kind::connected, .socket = link});
        return {*this, link};
    }

    /// Nothing that a joiner says may make the host say something that the others cannot read.
    bool send(SocketId /*socket*/, const std::vector<std::uint8_t>& packet) override {
        require(!is_host() || wire::decode(packet).has_value());
        return true;
    }

    Socket receive_broadcasts(std::uint16_t /*port*/) override { return {}; }
    bool broadcast(std::uint16_t /*port*/, const std::vector<std::uint8_t>& /*datagram*/) override {
        return true;
    }
    void close(SocketId /*socket*/) override {}
    // Empties the queue as it hands it over, so each event is heard once.
    std::vector<NetEvent> poll() override { return std::exchange(events, {}); }
};

wire::Header header_for(const Situation& situation, const Delivery& delivery) {
    // The packets come from the other side, so from_host is the opposite of the game's own role.
    return {.from_host = !situation.hosts,
            .session = delivery.as_relay ? std::string(wire::relay_tag) : session_name};
}

/// The game id, the flag, the name and its end.
std::size_t size_of(const wire::Header& header) {
    // For "(LAN) Fun" this is 4 + 9 = 13.
    return 4 + header.session.size();
}

constexpr std::size_t trailer_size = 2;

/// Every packet gets a good frame: bad ones are the `packet` target's.
wire::Bytes framed(const wire::Header& header, std::string_view body) {
    // Any message would do here: only its header is kept, and the resize cuts off the rest.
    wire::Bytes packet = wire::encode(header, wire::RelayPong{});
    packet.resize(size_of(header));
    packet.insert(packet.end(), body.begin(), body.end());
    // The length counts the whole packet, its own two bytes included, and goes in low byte first.
    // A body of 10 after a header of 13 gives 25, written as 25 and 0.
    const std::size_t length = packet.size() + trailer_size;
    packet.insert(packet.end(), {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8)});
    return packet;
}

// The reverse of framed: takes off the header and the trailer, which hear puts back from the same
// situation and delivery.
std::string turn_saying(const Situation& situation, const Delivery& delivery, const wire::Message& message) {
    const wire::Header header = header_for(situation, delivery);
    const wire::Bytes packet = encoded(header, message);
    return turn_of(delivery.byte(), {packet.begin() + static_cast<std::ptrdiff_t>(size_of(header)),
                                     packet.end() - trailer_size});
}

// What well-behaved peers say. Slot 2 is always Ann's, and Hana hosts or has slot 3.

wire::JoinRequest request_of(std::string name) {
    return {.name = std::move(name), .version = std::string(mp_version), .hair = 2, .torso = 5, .weapon = 4};
}

const wire::Roster usual_roster{
    {{{.name = "Hugo", .slot = 1}, {.name = "Ann", .slot = 2}, {.name = "Hana", .slot = 3}, {.slot = 4}}}};

std::vector<wire::Message> fighting() {
    using namespace wire;
    // Ann is the sender and owner of every shot here, and slot 2 is the one she holds.
    const Shot shot{.sender = 2, .owner = 2, .x = 600, .y = 400, .direction = 10};
    return {PlayerState{{PlayerPosition{2, 1, 600, 400, -5}, PlayerGun{2, 90, {spr_saw}, 0.5}}},
            BulletShot{shot, BulletProperties{.kind = 3, .damage = 2, .pierce = 1, .bounce = 2, .weapon = 4}},
            BulletShot{shot},
            GrenadeShot{shot, true},
            LauncherShot{shot},
            MeatShot{shot},
            BlastShot{shot},
            FlameShot{shot},
            BigGunFlash{2, 2},
            ShellFired{2, 600, 400, 180},
            SoundEvent{2, {snd_shotgun}},
            PlayerState{{PlayerStatus{.slot = 2, .health = 0}}},
            PlayerRevive{1, 2, 3}};
}

std::vector<wire::Message> using_the_level() {
    using namespace wire;
    const TurretSync turret{.device = {2, 1}, .level = 3, .bullets = 9, .x = 600, .y = 400};
    const BarricadeSync spinner{.device = {2, 2}, .trap_type = 2, .x = 640, .y = 400};
    const LandmineSync mine{.device = {2, 11}, .flamer = true, .x = 680, .y = 400};
    // The turret, the spinner and the mine are each sent twice, so the second message names a
    // device that has been announced already.
    return {DoorOpen{1, 2},
            PowerupDrop{3, 640, 416},
            JumperUse{1, 2},
            FridgeBought{2},
            FridgeMoved{2, 700, 400},
            ElevatorDoor{1, false},
            ElevatorDoor{1, true},
            turret,
            spinner,
            mine,
            turret,
            spinner,
            mine};
}

std::vector<wire::Message> replicating_zombies() {
    using namespace wire;
    // Slots 0, 1 and 11 are spawned before the updates and deaths that name them.
    return {
        RoundInfo{25, 8},
        ZombieSpawns{{{.slot = 0, .health = 100, .speed = 2, .spawn_spot = 1},
                      {.slot = 1, .health = 100, .speed = 3, .type = 8, .rare = true},
                      {.slot = 11, .health = 40, .speed = 1, .type = 10}}},
        ZombieUpdates{{ZombieMotion{.slot = 0, .speed = 2, .x = 600, .y = 400},
                       ZombieStatus{.slot = 1, .health = 50, .sprite = spr_header_jump, .headless = true}}},
        ZombieDeath{0, false},
        ZombieDeath{11, true},
        WorldAnswer{3, false, 700, 400, {true, false}},
        EndCountdown{5}};
}

std::vector<wire::Message> coming_and_going() {
    using namespace wire;
    // Ann is already in when this starts, so a host gets her request a second time. Her leaving
    // comes last.
    return {request_of("Ann"),    Heartbeat{"Ann", true}, ChatLine{"Ann:|> has picked up green key!", 1},
            ReadyToggle{2, true}, MapVoteCast{2, 7},      WorldRequest{2},
            usual_roster,         GameRunning{2},         ServerFull{"Ann"},
            PlayerLeave{2}};
}

std::vector<std::string> session_seeds() {
    std::vector<std::string> seeds;
    const auto add = [&](const Situation& situation, const Delivery& delivery,
                         const std::vector<wire::Message>& talk) {
        // Starts the seed with the situation's byte alone. The reference is good only until the
        // next seed is added.
        std::string& seed = seeds.emplace_back(1, situation.byte());
        for (const wire::Message& message : talk) seed += turn_saying(situation, delivery, message);
    };
    // Eight seeds for each role, 16 in all, and one more for zombies. Both roles hear the same
    // talk, including what only the other would expect.
    for (const bool hosts : {true, false}) {
        for (const int map : {0, 1}) {
            add({hosts, false, map}, {.frames = 1}, coming_and_going());
            add({hosts, true, map}, {.as_relay = true},
                {wire::PingAnswer{"Hana"}, wire::PeerRefused{"Hana", "No"}});
            add({hosts, true, map}, {}, every_message());
        }
        add({hosts, false, 2}, {.frames = 1}, fighting());
        add({hosts, true, 3}, {.frames = 1}, using_the_level());
    }
    add({.map = 4}, {.frames = 2}, replicating_zombies());
    return seeds;
}

/// Hana's machine.
class Victim {
public:
    Victim() {
        game.options.network = &sockets;
        game.options.keep_transcript = false;
        game.finish_startup();
        global().rank_name = "Hana";
    }

    void play(std::string_view input) {
        // Without a first byte there is no situation to start.
        if (input.empty()) return;
        situation = Situation::from(bytes_of(input)[0]);
        start_session();
        // Map 1 is the first built-in one, at index 0.
        if (situation.map > 0) game.go_to(builtin_maps.at(situation.map - 1));
        // The turns in start_session ask for no frames, so the count matters only from here on.
        frames_left = most_frames;
        hear(input.substr(1));
        game.step(frames_at_the_end);
        leave();
    }

private:
    void start_session() {
        // The same random numbers for every session, whatever was played before it.
        game.game().runtime.random = Random(1);
        game.go_to(room_mp_lobby);
        close_dialog();  // About not being logged in.
        enter_lobby_phase(LobbyPhase::waiting_room);
        const Transport transport = situation.online ? Transport::relay : Transport::lan;
        if (situation.hosts) {
            // A LAN host is given the bare name, though its peers' headers say "(LAN) Fun".
            start_hosting({.transport = transport, .name = situation.online ? session_name : "Fun"});
        } else {
            start_joining({.transport = transport, .name = session_name});
        }
        for (int guest = 0; guest < wire::slot_count; ++guest) raise(NetEvent::Kind::accepted, guest);
        game.step();

        hear(turn_saying(situation, {.as_relay = true}, wire::SocketAssigned{7}));
        // Puts Ann in slot 2 from either side: a host gets her request to join, and a joiner gets
        // a roster that has her in it.
        hear(turn_saying(situation, {}, situation.hosts ? wire::Message(request_of("Ann")) : usual_roster));
        game.step();
        // Stops at once if the opening failed, since the input would otherwise be played to a game
        // without a session.
        require(!session_connecting() && roster()[2].name == "Ann");
    }

    void hear(std::string_view turns) {
        while (const auto turn = next_turn(turns)) {
            const Delivery delivery = Delivery::from(turn->who);
            if (turn->bytes.empty()) {
                raise(NetEvent::Kind::disconnected, delivery.guest);
                // A new connection follows at once, so that later turns can still use this guest's
                // number.
                raise(NetEvent::Kind::accepted, delivery.guest);
            } else {
                raise(NetEvent::Kind::data, delivery.guest,
                      framed(header_for(situation, delivery), turn->bytes));
            }
            // Six turns of 31 frames leave 200 - 186 = 14 for the seventh. Turns after that are
            // still queued, but run no frames and are heard at the end.
            const int frames = std::min(delivery.frames, frames_left);
            frames_left -= frames;
            game.step(frames);
        }
    }

    void raise(NetEvent::Kind kind, int guest, wire::Bytes bytes = {}) {
        // Only a LAN host has a connection for each guest. In the other situations everything
        // comes over the one link, and the guest's number makes no difference.
        const bool lan_host = situation.hosts && !situation.online;
        sockets.events.push_back(
            {.kind = kind,
             .socket = lan_host ? SocketId{ScriptedNetwork::first_guest + guest} : ScriptedNetwork::link,
             .listener = lan_host ? ScriptedNetwork::listener : SocketId::none,
             .bytes = std::move(bytes)});
    }

    /// Whatever was said, the player can still get out; a fade into a map may take the first try.
    void leave() {
        for (int tries = 0; tries < 2 && !in_room(room_main_menu); ++tries) {
            go_to_room(room_main_menu);
            game.step();
        }
        game.step();
        // Being in the menu is not enough: the session must be over too, or the next input would
        // start inside it.
        require(in_room(room_main_menu) && !in_multiplayer());
        game.game().device.traces.clear();
    }

    // Declared before the game, which holds a pointer to it, so that it is destroyed after the
    // game.
    ScriptedNetwork sockets;
    TestGame game;
    Situation situation;
    int frames_left = 0;
};

void run_session(std::string_view input) {
    // Built at the first input, so the game starts up once, and not at all when another target is
    // chosen.
    static Victim victim;
    victim.play(input);
}

const Target sessions_target{"sessions", run_session, session_seeds};

}  // namespace
}  // namespace vyx::fuzz
