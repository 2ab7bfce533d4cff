#pragma once

#include <string>
#include <string_view>

#include "game/multiplayer/roster.hpp"

// How the lobby starts, watches and resets this machine's session. Once started, a session looks after all
// that travels: the join request, roster pushes, free-slot notices, the LAN broadcast, relay pings and their
// time-out, and every packet that arrives, in every room. When it ends it ends the lobby, and then restarts
// the lobby room or goes to the main menu. To end it from outside, `destroy_all<Session>()`.

namespace vyx {

enum class Transport { lan = 1, relay = 2 };

/// The game to host or to join.
struct SessionTarget {
    Transport transport = Transport::lan;
    std::string address;   ///< The relay's, or a LAN host's. Not needed to host on a LAN.
    std::string name;      ///< As the list shows it. A LAN host puts "(LAN) " in front by itself.
    std::string password;  ///< As typed; empty for none.
};

/// Creates the host's session. False, after telling the player, if the port cannot be had.
bool start_hosting(const SessionTarget& target);

/// Creates a joiner's session, which tells the player and ends if it cannot connect.
void start_joining(const SessionTarget& target);

/// Whether there is a session that still waits to be let in.
bool session_connecting();

/// Back in the lobby after a game: a joiner sends its looks again, a host waits before it advertises.
void reset_session_after_game();

/// The local player as the profile describes them.
RosterEntry own_roster_entry();

/// Whether this is the lobby room, or the player room that can be visited from it.
bool in_lobby_rooms();

}  // namespace vyx
