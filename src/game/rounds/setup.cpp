#include "game/setup.hpp"

#include "game/rounds/level_counter.hpp"

namespace vyx {

void set_up_rounds(GameDefinition& game) {
    game.add_types<obj_level_counter>();
}

}  // namespace vyx
