#pragma once

#include "game/player/ally.hpp"

namespace vyx {

/// A remote player, as the last packets describe it.
class obj_ghost_player final : public Ally {
public:
    int my_id = 0;  ///< Its roster slot.
};

/// The ghost of that roster slot, or null.
obj_ghost_player* ghost_player(int slot);

/// Creates a ghost for each other player who has none yet.
void scr_create_ghost_players();

/// Its name tag and the arrows that lead to it. The HUD calls it for each one that is visible.
void scr_ghost_draw_arrows(const obj_ghost_player& ghost);

}  // namespace vyx
