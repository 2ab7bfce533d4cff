#pragma once

#include "engine/game_definition.hpp"
#include "engine/net/network.hpp"

namespace vyx {

/// Runs a game in a window, with its files in the working directory, until it quits. Gives the exit status:
/// when the game cannot run, it says why and fails.
int run_on_desktop(GameDefinition game, const NetSettings& net);

}  // namespace vyx
