#pragma once

#include "game/weapons/gun.hpp"

namespace vyx {

/// A bot's gun. It aims and fires by itself, and never runs out of reserves.
class obj_bot_weapon final : public Gun {
public:
    int goodnes = 3;  ///< How highly its bot rates the weapon.
};

}  // namespace vyx
