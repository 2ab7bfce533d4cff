#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// Picks player 1's pad at start-up.
class obj_gamepad_finder final : public Entity {};

/// Stands in the main menu, and starts the reconnect watch in gamepad mode.
class obj_gamepad_checker final : public Entity {};

}  // namespace vyx
