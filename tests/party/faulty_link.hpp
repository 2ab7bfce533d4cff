#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>

namespace vyx {

/// The party tests' faulty link: a TCP proxy on loopback between one game and the relay or a LAN host. Each
/// connection made to it is passed on to the far port, and the bytes both ways meet the faults of a real
/// internet link: delay with jitter, a stall, a reset. A game is put behind it with `ports LINK_PORT UDP`.
class FaultyLink {
public:
    using Clock = std::chrono::steady_clock;
    using Duration = std::chrono::milliseconds;

    /// Listens on a free loopback port for connections to pass on to this one.
    explicit FaultyLink(int far_port);
    ~FaultyLink();
    FaultyLink(const FaultyLink&) = delete;
    FaultyLink& operator=(const FaultyLink&) = delete;

    int port() const { return port_; }

    /// From now on every piece of data waits this long in each direction, give or take up to `jitter`.
    /// Pieces keep their order, as on TCP.
    void delay(Duration one_way, Duration jitter = {});
    /// Nothing passes either way for this long. What was sent stays held, and once the buffers are full the
    /// senders are held too.
    void stall(Duration span);
    /// Which ends of its connections a reset aborts.
    enum class Ends {
        both,
        /// The game's end only. The far end never hears of it, as when a router that restarts forgets the
        /// connection without answering for it: there the connection stays open, and nothing more passes.
        game_only,
        /// The far end only: the relay or host sees the break at once, while the game's end stays open and
        /// hears nothing more, as when a router on the way forgets the connection and answers for it there.
        far_only,
        /// None: the connections stay as they are, and only new ones are refused, as when the network goes
        /// away under a link that a stall keeps silent.
        neither,
    };

    /// Aborts every connection, as a router that restarts does, and refuses new ones for this long. Returns
    /// once they are aborted.
    void reset(Duration refuse_for = {}, Ends ends = Ends::both);
    /// Ends the refusal that a reset began: connections are taken again from now on.
    void admit();

    /// From now on its connections reach the far port from this loopback address, as from a home whose
    /// address has changed.
    void call_from(std::string address);

    /// Connections taken so far, the aborted ones included.
    int connections() const;
    /// Connections passing bytes just now.
    int open_connections() const;

private:
    struct Piece {
        Clock::time_point due;
        std::string bytes;
    };
    /// One direction of a connection.
    struct Flow {
        int from = -1;
        int to = -1;
        std::deque<Piece> pieces;
        std::size_t held = 0;
        Clock::time_point last_due;
        bool ended = false;  ///< Its sender has finished.
        bool shut = false;   ///< And its receiver has been told, after the last piece.
    };
    struct Connection {
        int near = -1;
        int far = -1;
        Flow out;   ///< From the game.
        Flow back;  ///< To the game.
    };

    void run();
    void carry_out_reset(Clock::time_point now);
    Clock::time_point watch(std::vector<pollfd>& watched, Clock::time_point now) const;
    void serve(const std::vector<pollfd>& watched, Clock::time_point now);
    void open_listener();
    void take_connection();
    void read(Flow& flow, Clock::time_point now);
    void write(Flow& flow, Clock::time_point now);
    bool finished(const Connection& connection) const;
    static void abort(Connection& connection);
    void wake();

    const int far_port_;
    int port_ = 0;
    int listener_ = -1;
    int wake_pipe_[2] = {-1, -1};

    mutable std::mutex mutex_;
    std::condition_variable done_;
    std::list<Connection> connections_;
    int taken_ = 0;
    Duration one_way_{};
    Duration jitter_{};
    Clock::time_point stalled_until_;
    Clock::time_point refused_until_;
    int resets_asked_ = 0;
    int resets_done_ = 0;
    Duration refusal_{};
    Ends reset_ends_ = Ends::both;
    std::string far_source_;      ///< Empty for the usual loopback address.
    std::vector<int> forgotten_;  ///< Ends that a reset left open, until the link goes.
    bool stopping_ = false;
    std::mt19937 draw_{std::random_device{}()};
    std::thread thread_;
};

}  // namespace vyx
