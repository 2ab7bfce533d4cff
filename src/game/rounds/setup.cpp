/*
 * Registers the entity types of the rounds with the game: spawners, markers, zombies, the tank and
 * the level counter.
 */
#include "game/setup.hpp"

#include "game/rounds/level_counter.hpp"
#include "game/rounds/spawning.hpp"
#include "game/rounds/zombie.hpp"

namespace vyx {

void set_up_rounds(GameDefinition& game) {
    game.add_types<obj_zombie_spawn, obj_spawn_place, obj_spawn_here, obj_zombie, obj_tank>();
    game.add_types<obj_level_counter>();
}

}  // namespace vyx
