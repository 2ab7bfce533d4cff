/*
 * Registers the handgun, grenade, meat and blade types with the game definition in one call.
 */
#include "game/setup.hpp"

#include "game/weapons/blade.hpp"
#include "game/weapons/explosives.hpp"
#include "game/weapons/handgun.hpp"
#include "game/weapons/meat.hpp"

namespace vyx {

void set_up_weapons(GameDefinition& game) {
    game.add_types<obj_handgun, obj_grenade, obj_grenade2, obj_meat, obj_blade>();
}

}  // namespace vyx
