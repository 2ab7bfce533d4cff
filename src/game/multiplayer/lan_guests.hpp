#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/net/network.hpp"
#include "game/core/frame_time.hpp"
#include "wire/packet.hpp"

namespace vyx {

/// The connections of a LAN host, and which player is behind each.
class LanGuests {
public:
    /// One more than there are joiners, so that the next player can be told that the game is full.
    static constexpr int most_connections = wire::slot_count;

    enum class Verdict {
        genuine,
        forged,      ///< It acts for another player.
        name_taken,  ///< It asks to join under the name of a player who is still there.
        taken_over,  ///< Genuine, and it is a player's new connection in place of an old one.
    };

    void add(SocketId socket) { guests.push_back({.socket = socket}); }

    /// The player behind a connection; empty if it has not given a name.
    std::string name_at(SocketId socket);

    /// Forgets a connection, and closes it once what is queued has been sent.
    void remove(SocketId socket);
    void remove_player(std::string_view name);

    /// Forgets a connection that has closed. Its player's name goes to a newer connection that has asked for
    /// it, if there is one; false if the player has none.
    bool see_off(SocketId socket);

    /// Judges a message by who has sent it. A connection's first join request or heartbeat names its player.
    /// A heartbeat that names a player whose connection still speaks is refused, but its connection takes the
    /// name once that one closes: a joiner's game that has dialled anew through a stalled link is heard on
    /// its old connection until the old one's close comes through.
    Verdict check(SocketId socket, const wire::Message& message);

    /// Lets that much time pass.
    void count_silence(ClockTime passed);

    void send_to_all(const wire::Bytes& packet) const;

private:
    struct Guest {
        SocketId socket = SocketId::none;
        std::string name;     ///< Empty until it has given one.
        std::string claimed;  ///< A name that was refused it while another connection held it.
        ClockTime silence{};  ///< Since its last packet.
    };

    Guest* guest_at(SocketId socket);

    enum class Holder { none, silent, speaking };
    /// Takes the name away from a connection that has gone silent, unless it still speaks.
    Holder free_name(std::string_view name);

    std::vector<Guest> guests;
    /// Of the last connections that closed with no newer one to take over: a connection that takes such a
    /// name later still takes over.
    std::vector<std::string> closed_names;
};

}  // namespace vyx
