/*
 * Loads one relay with simulated games over loopback, and measures the packets' delays, the losses
 * and the relay's processor use. A timed send notes its time in the queue of each player due to
 * receive it, and the arrival there takes that time out again and records a delay. The calling
 * thread plays every game on one io_context, so the time of the process's other threads is counted
 * as the relay's. Players must be seated before play starts, as the seating ends by clearing the
 * tally that they share.
 */
#include "relay_bench.hpp"

#include <deque>
#include <stdexcept>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <fmt/format.h>

#include "bench.hpp"
#include "game/core/globals.hpp"
#include "server/relay/relay.hpp"
#include "wire/stream.hpp"

namespace vyx::bench {
namespace {

using namespace std::chrono_literals;
using asio::ip::tcp;
using server::Clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int frames_per_second = 30;
constexpr Clock::duration frame_time = Clock::duration(1s) / frames_per_second;
// 150 frames, so each player pings every five seconds.
constexpr int ping_frames = 5 * frames_per_second;

// Shared by the players of every game. One message to three receivers adds three to `expected`, so
// nothing timed is still on its way once `delays_ms` has as many entries.
struct Tally {
    std::size_t expected = 0;
    std::size_t relay_answers = 0;
    std::vector<double> delays_ms;
};

/// One player. The relay keeps each sender's order, so a packet's send time is the oldest one still noted.
class Player {
public:
    Player(asio::io_context& io, const tcp::endpoint& relay, const std::string& session, int slot,
           Tally& tally)
        : slot(slot),
          socket_(io),
          header_{.from_host = slot == wire::host_slot, .session = session},
          tally_(tally) {
        socket_.connect(relay);
        // Otherwise the system may hold back a small packet until an earlier one is acknowledged,
        // and that wait would count as the relay's delay.
        socket_.set_option(tcp::no_delay(true));
        read();
    }

    std::string name() const { return fmt::format("Player{}", slot); }

    // Only queues the packet; nothing leaves before flush().
    void send(wire::MessageRef message) { wire::append_framed(outgoing_, wire::encode(header_, message)); }

    void send_timed(wire::MessageRef message) {
        send(message);
        // Noted before the flush, so a delay includes the packet's wait for the rest of its frame.
        // Slots count from 1 and the array from 0.
        for (Player* receiver : receivers) receiver->sent_at_[slot - 1].push_back(Clock::now());
        tally_.expected += receivers.size();
    }

    /// Writes a frame's packets in one go.
    void flush() {
        if (!outgoing_.empty()) asio::write(socket_, asio::buffer(outgoing_));
        outgoing_.clear();
    }

    const int slot;
    std::vector<Player*> receivers;

private:
    // Keeps one read pending at a time, so `received_` is not overwritten while it is being split.
    // A read may bring part of a packet or several, which the splitter sorts out. An error ends
    // the chain, and what was still due to this player then counts as lost.
    void read() {
        socket_.async_read_some(asio::buffer(received_), [this](asio::error_code error, std::size_t size) {
            if (error) return;
            splitter_.feed({received_.data(), size});
            while (const auto bytes = splitter_.next()) on_packet(wire::decode(*bytes).value());
            read();
        });
    }

    void on_packet(const wire::Packet& packet) {
        if (packet.header.session == wire::relay_tag) {
            ++tally_.relay_answers;
            return;
        }
        // The header marks only the host's packets. For others the sender is the first slot that
        // the message acts only for; the last slot is not tested, but taken when no earlier one
        // fits.
        int sender = wire::host_slot;
        if (!packet.header.from_host) {
            while (sender < wire::slot_count && !wire::acts_only_for({.slot = sender}, packet.message))
                ++sender;
        }
        std::deque<Clock::time_point>& times = sent_at_[sender - 1];
        if (times.empty()) throw std::runtime_error("the relay delivered a packet that nobody sent");
        tally_.delays_ms.push_back(Milliseconds(Clock::now() - times.front()).count());
        times.pop_front();
    }

    tcp::socket socket_;
    wire::Header header_;
    Tally& tally_;
    wire::Bytes outgoing_;
    std::array<std::uint8_t, 4096> received_;
    wire::StreamSplitter splitter_;
    std::array<std::deque<Clock::time_point>, wire::slot_count> sent_at_;  ///< By sender.
};

/// Four players who all fire five shots a second at a full wave of zombies.
class Game {
public:
    Game(asio::io_context& io, const tcp::endpoint& relay, int number, Tally& tally)
        : session_(fmt::format("Player{} server", number)), timer_(io), frame_(number) {
        // Pending reads and `receivers` hold the players' addresses, so they live in a deque,
        // which does not move its elements as it grows at the end.
        for (int slot = 1; slot <= wire::slot_count; ++slot)
            players_.emplace_back(io, relay, session_, slot, tally);
        // The host's messages go to every other player, and theirs go to the host alone.
        for (Player& player : players_) {
            if (&player == &host()) continue;
            host().receivers.push_back(&player);
            player.receivers.push_back(&host());
        }
    }

    void open() {
        host().send(wire::RegisterGame{
            .session = session_, .name = host().name(), .version = std::string(mp_version)});
        ping(host());
    }

    void join() {
        for (Player* joiner : host().receivers) {
            joiner->send(wire::JoinGame{.session = session_, .name = joiner->name()});
            ping(*joiner);
        }
    }

    void push_roster() {
        wire::Roster roster;
        for (const Player& player : players_) roster.players[player.slot - 1] = {.name = player.name()};
        host().send_timed(roster);
        host().flush();
    }

    // Each frame is due at a fixed time after the last one's due time, not after its end, so a
    // late frame does not push back those that follow. No timer is left once the next frame would
    // fall at or past `end`.
    void play(Clock::time_point next_frame, Clock::time_point end) {
        if (next_frame >= end) return;
        timer_.expires_at(next_frame);
        timer_.async_wait([=, this](asio::error_code) {
            ++frame_;
            for (Player& player : players_) play_frame(player);
            play(next_frame + frame_time, end);
        });
    }

private:
    Player& host() { return players_.front(); }
    // The offset staggers the players: every(6, 2) holds on frames 4, 10 and 16, and every(6, 3)
    // on 3, 9 and 15.
    bool every(int frames, int offset = 0) const { return (frame_ + offset) % frames == 0; }

    static void ping(Player& player) {
        player.send(wire::RelayPing{.name = player.name(), .game_version = 140});
        player.flush();
    }

    // One shot in six frames is five a second. The host sends this for every owner and the others
    // for themselves, so a shot by another player travels both ways.
    void fire(Player& sender, int owner) {
        if (!every(6, owner)) return;
        sender.send_timed(wire::BulletShot{.shot = {.sender = sender.slot, .owner = owner}});
        sender.send_timed(wire::SoundEvent{.slot = owner, .sound = 1});
    }

    // In a second the host sends 30 positions, 15 zombie updates and 40 shot and sound messages,
    // to three receivers: 255 deliveries. Each other player sends about 16 messages to the host,
    // which makes some 302 deliveries a game.
    void play_frame(Player& player) {
        const wire::PlayerState position{{wire::PlayerPosition{.slot = player.slot}}};
        if (&player == &host()) {
            player.send_timed(position);
            if (every(2)) player.send_timed(wire::ZombieUpdates{{wire::ZombieMotion{}}});
            for (const Player& owner : players_) fire(player, owner.slot);
        } else {
            if (every(8, player.slot)) player.send_timed(position);
            if (every(15, player.slot))
                player.send_timed(wire::PlayerState{{wire::PlayerGun{.slot = player.slot}}});
            fire(player, player.slot);
        }
        if (every(ping_frames, player.slot)) ping(player);
        player.flush();
    }

    std::string session_;
    std::deque<Player> players_;
    asio::steady_timer timer_;
    int frame_;
};

/// Handles events until the condition holds, for five seconds at most.
void run_until(asio::io_context& io, auto condition) {
    // Returns without telling whether the condition held, so a caller that depends on it must
    // check again.
    const Clock::time_point deadline = Clock::now() + 5s;
    while (!condition() && io.run_one_until(deadline) > 0) continue;
}

/// Brings every game to where its players may send. Each is greeted once and has one ping answered.
void seat_players(asio::io_context& io, std::deque<Game>& games, Tally& tally) {
    const std::size_t players = games.size() * wire::slot_count;
    for (Game& game : games) game.open();
    // With 250 games this awaits 1,000 greetings and the 250 hosts' pings. The 750 pings of the
    // joiners then bring the answers to 2,000, twice the number of players.
    run_until(io, [&] { return tally.relay_answers == players + games.size(); });
    for (Game& game : games) game.join();
    run_until(io, [&] { return tally.relay_answers == 2 * players; });
    // A roster that reaches every joiner shows that the relay passes packets on within each game.
    for (Game& game : games) game.push_roster();
    run_until(io, [&] { return tally.delays_ms.size() == tally.expected; });
    if (tally.delays_ms.size() != tally.expected)
        throw std::runtime_error("the relay did not seat every player");
    tally = {};
}

}  // namespace

RelayFigures measure_relay(RelayLoad load) {
    // Both ends of each connection are in this process: 250 games need some 2,000 sockets, more
    // than a common limit of 1,024.
    server::raise_open_file_limit();
    // Port 0 lets the system pick a free one, which is read back for the players to connect to.
    const server::Relay relay({.port = 0});
    const tcp::endpoint address(asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(relay.port()));

    asio::io_context io(1);
    // Declared before the games, which refer to it and to `io`, and so destroyed after them.
    Tally tally;
    std::deque<Game> games;
    for (int number = 0; number < load.games; ++number) games.emplace_back(io, address, number, tally);
    seat_players(io, games, tally);

    const Clock::time_point start = Clock::now();
    const Clock::time_point end = start + load.duration;
    // Read after the seating, to keep the cost of connecting out of the figure.
    const double seconds_before = other_threads_seconds();
    // Real games do not share a clock, so their frames are spread out.
    for (int number = 0; Game & game : games) game.play(start + frame_time * number++ / load.games, end);
    io.run_until(end);
    const double cores = (other_threads_seconds() - seconds_before) /
                         std::chrono::duration<double>(Clock::now() - start).count();
    // Late packets get up to five seconds more, after the processor use has been worked out, so
    // that this idle wait does not dilute it. What is still missing then is lost.
    run_until(io, [&] { return tally.delays_ms.size() == tally.expected; });

    return {.load = load,
            .delivered = std::ssize(tally.delays_ms),
            .lost = static_cast<std::int64_t>(tally.expected - tally.delays_ms.size()),
            .cores = cores,
            .median_delay_ms = percentile(tally.delays_ms, 50),
            .p99_delay_ms = percentile(tally.delays_ms, 99)};
}

void relay() {
    const RelayFigures figures = measure_relay();
    report(fmt::format("Relay, {} four-player games: packets", figures.load.games),
           fmt::format("{} delivered, {} lost", figures.delivered, figures.lost), "none lost");
    report("Relay: processor use", fmt::format("{:.2f} cores", figures.cores), "one core");
    report("Relay: delay",
           fmt::format("median {:.2f} ms, 99th {:.2f} ms", figures.median_delay_ms, figures.p99_delay_ms),
           "99th under 5 ms");
}

}  // namespace vyx::bench
