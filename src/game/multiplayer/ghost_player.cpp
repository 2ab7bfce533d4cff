#include "game/multiplayer/ghost_player.hpp"

namespace vyx {

obj_ghost_player* ghost_player(int slot) {
    for (obj_ghost_player& ghost : each<obj_ghost_player>()) {
        if (ghost.my_id == slot) return &ghost;
    }
    return nullptr;
}

}  // namespace vyx
