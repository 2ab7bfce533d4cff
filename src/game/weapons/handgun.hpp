#pragma once

#include "game/weapons/player_gun.hpp"

namespace vyx {

/// Player 1's gun. It finds its holder by itself, whichever of the two is created first.
class obj_handgun final : public PlayerGun {
public:
    int item_meats = 0;  ///< How many of the baits in hand come from the profile's stock.

    /// Back to the pistol and two grenades, for a return to a multiplayer game.
    void reset_for_respawn();
};

}  // namespace vyx
