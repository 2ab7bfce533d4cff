#pragma once

#include <string>
#include <vector>

#include "engine/net/http.hpp"
#include "game/multiplayer/net_session.hpp"

namespace vyx {

/// A game that can be joined.
struct ListedGame {
    std::string name;
    std::string password;  ///< Letters and digits: "0" for none, or the marker of one that the relay checks.
    std::string address;
    Transport transport = Transport::relay;

    bool locked() const;
    /// Whether a typed password is worth taking to the game.
    bool admits(std::string_view typed) const;
};

/// Asks the web service for the online games.
RequestId request_game_list();
/// None if the request failed.
std::vector<ListedGame> games_in(const HttpReply& reply);

/// Asks it for a relay that takes a new game.
RequestId request_relay_address();
/// Empty if there is none.
std::string relay_address_in(const HttpReply& reply);

}  // namespace vyx
