/*
 * Asks the web service for the list of games or for a relay address, and turns each reply into
 * plain values. A request function only returns an id. The reply comes later, and whoever receives
 * it matches the id and passes it to games_in() or relay_address_in(). No state is kept here
 * between the two.
 */
#include "game/multiplayer/lobby/game_list.hpp"

#include "engine/engine.hpp"
#include "game/core/globals.hpp"
#include "game/online/web_service.hpp"
#include "wire/messages.hpp"
#include "wire/names.hpp"
#include "wire/web_paths.hpp"
#include "wire/web_replies.hpp"

namespace vyx {

bool ListedGame::locked() const {
    return password != wire::no_password;
}

// The marker does not hold the real password, so with it any typed text passes here and the relay
// decides.
bool ListedGame::admits(std::string_view typed) const {
    return !locked() || password == wire::password_marker || password == typed;
}

RequestId request_game_list() {
    return service_get(wire::web_path::server_list,
                       {{"act", "show"}, {"page", "1"}, {"version", std::string(mp_version)}});
}

std::vector<ListedGame> games_in(const HttpReply& reply) {
    constexpr std::size_t values_per_game = 4;  // The fourth is the service's id of the game.
    if (!reply.ok) return {};

    // The last id may lack its comma.
    const std::vector<std::string> values = scr_cloud_open(scr_cloud_encrypt(reply.body) + ',');
    std::vector<ListedGame> games;
    // Only whole groups of four become games: nine values give two games, and the ninth is
    // ignored.
    for (std::size_t first = 0; first + values_per_game <= values.size(); first += values_per_game) {
        games.push_back({.name = values[first],
                         .password = wire::reduced(values[first + 1]),
                         .address = replace_all(values[first + 2], " ", "")});
    }
    return games;
}

RequestId request_relay_address() {
    return service_get(wire::web_path::server_list, {{"act", "show_server"}});
}

std::string relay_address_in(const HttpReply& reply) {
    const std::string address = replace_all(scr_cloud_encrypt(reply.body), "|", "");
    return address == wire::no_relay || address == refused ? "" : address;
}

}  // namespace vyx
