#pragma once

#include "game/multiplayer/session.hpp"
#include "wire/messages.hpp"

namespace vyx {

/// Sends a message to the peers: from the host to every joiner, from a joiner to the host. Does nothing
/// outside multiplayer.
void announce(wire::MessageRef message);

}  // namespace vyx
