#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// Upgrades the weapon in a player's hand.
class obj_upgrade_machine final : public Entity {};

/// Sells a random power-up from round 20 on.
class obj_random_machine final : public Entity {};

}  // namespace vyx
