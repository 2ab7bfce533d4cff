#pragma once

#include "engine/game_definition.hpp"
#include "engine/net/network.hpp"

namespace vyx {

/// Runs a game in a window, with its files in the working directory, until it quits. Gives the exit status:
/// when the game cannot run, it says why and fails.
int run_on_desktop(GameDefinition game, const NetSettings& net);

/// Where the game finds its web service: `VYX_SERVICE_URL` from the environment if it is set, else the
/// build's. It is the player's own choice, since passwords go there: nothing that a peer or a download can
/// write moves it.
std::string chosen_service_url(std::string_view built_in);

}  // namespace vyx
