#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/throttle.hpp"
#include "wire/link_timing.hpp"
#include "wire/packet.hpp"

namespace vyx::server {

/// A game that has room for another player.
struct OpenGame {
    std::int64_t id = 0;
    std::string name;
    std::string version;
    bool locked = false;
};

struct Patience {
    std::chrono::milliseconds to_register{10'000};  ///< From connecting until hosting or joining.
    std::chrono::milliseconds silence{wire::timing::relay_silence};     ///< Peers ping every 5 seconds.
    std::chrono::milliseconds listing{wire::timing::relay_lists_game};  ///< Renewed by the host's notices.
    /// A host whose link breaks may come back for this long. Its joiners wait 28 seconds for a silent host.
    std::chrono::milliseconds host_return{wire::timing::relay_keeps_game};
    /// A host's call takes its game over from its old connection only once that has been silent this long:
    /// a live host pings every 5 seconds, and its game's joiners know all that the call proves.
    std::chrono::milliseconds host_takeover{wire::timing::relay_takeover};
    /// The same for a call under a joiner's name: a live joiner's game speaks every 2 seconds.
    std::chrono::milliseconds joiner_takeover{wire::timing::relay_takeover};
};

/// One peer's connection, as the switchboard sees it. Neither call may call back into the switchboard.
class Link {
public:
    virtual void send(wire::ByteView packet) = 0;
    /// Delivers what was sent, then closes. Nothing more is received.
    virtual void hang_up() = 0;

protected:
    ~Link() = default;
};

/// The relay's rules: who belongs to which game, and which packet goes to whom.
class Switchboard {
public:
    explicit Switchboard(Patience patience) : patience_(patience) {}

    /// `client` is whom its tries count against, from `client_key`.
    void connected(Link& link, std::string client);
    void received(Link& link, wire::ByteView bytes);
    /// Harmless for a link that the switchboard has hung up itself.
    void disconnected(Link& link);
    /// The same, for a link that failed without its peer closing it, as a reset does: a host may come back.
    void broken(Link& link);

    /// Drops the peers, and ends the games whose hosts, that have run out of time. To be called several times
    /// a second.
    void drop_overdue();

    /// Newest first.
    std::vector<OpenGame> open_games() const;

private:
    struct Game;

    struct Peer {
        Link* link = nullptr;
        std::string client;
        std::string network;  ///< The wider network around `client`.
        std::string name;
        Game* game = nullptr;
        Clock::time_point deadline;
    };

    struct Game {
        OpenGame listing;
        std::string password;
        Peer* present_host = nullptr;  ///< Null while its link is broken and it may still come back.
        std::string host_name;
        /// What its host proves itself with when it calls back, if its game keeps one. Without it, its host
        /// is known by the address of its first call.
        std::optional<std::string> host_proof;
        std::string host_client;   ///< Whom its host's connection came from, as the limits count it.
        std::string host_network;  ///< The wider network around `host_client`.
        std::vector<Peer*> joiners;
        std::array<std::string, wire::slot_count> roster;  ///< The names in the host's last roster.
        Clock::time_point listed_until;
        bool host_said_goodbye = false;
        Clock::time_point host_due;  ///< When an absent host has had its chance.
        wire::Bytes held_for_host;   ///< What its joiners said while it was away, framed.

        int slot_of(const Peer& joiner) const;
    };

    void register_game(Peer& host, const wire::RegisterGame& request);
    /// Lets the game's own host in again on a new connection, in place of any old one.
    void take_back(Game& game, Peer& host, const wire::RegisterGame& request);
    void seat_host(Game& game, Peer& host);
    void join_game(Peer& joiner, const wire::JoinGame& request);
    void from_host(Game& game, const wire::Packet& packet, wire::ByteView bytes) const;
    void from_joiner(const Peer& joiner, const wire::Packet& packet, wire::ByteView bytes);

    void notify(const Peer& peer, wire::MessageRef notice);
    void refuse(Peer& peer, std::string reason);
    void drop(Peer& peer);
    void remove(Peer& peer);
    /// Whether the game of a host whose link has broken may wait for it, within the bounds on kept games for
    /// its host's address and in all. Where there is no room, the kept game least worth keeping gives way if
    /// it is worth less than this one; among those worth as much, the longest kept of the wider network that
    /// keeps the most, if that leaves it no fewer than this one's.
    bool make_room_to_keep(Game& breaking);
    /// How many wider networks wait in each kept game, the breaking one among them, that wait in no other
    /// and keep no game of their own: a crowd's joiners are its own connections.
    std::unordered_map<const Game*, int> worth_of_kept_games(const Game& breaking) const;
    void lose_host(Game& game);
    void end_game(Game& game);

    Patience patience_;
    std::unordered_map<Link*, Peer> peers_;
    std::unordered_map<std::string, Game> games_;  ///< By reduced name, as peers compare names.
    Throttle password_guesses_;
    std::int64_t connections_made_ = 0;
    std::int64_t games_made_ = 0;
};

}  // namespace vyx::server
