#pragma once

#include "game/weapons/weapon_table.hpp"

namespace vyx {

// The weapon table holds player 1's shots. These are the same, with what differs in other hands.

/// A bot's bullets carry their damage with them.
Shot bot_shot(Weapon weapon);

Shot player2_shot(WeaponCode code);

}  // namespace vyx
