#pragma once

// What the lobby asks before it hosts or joins online. `relay` is null on a server that runs none.

#include "server/web/request.hpp"

namespace vyx::server {

class Relay;

std::string relay_address(const Relay* relay);
std::string game_list(const Relay* relay, const Request& request);

}  // namespace vyx::server
