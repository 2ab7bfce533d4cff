/*
 * Registers the entity types of the allies, the second player among them, with the game
 * definition.
 */
#include "game/setup.hpp"

#include "engine/game_definition.hpp"
#include "game/allies/bot.hpp"
#include "game/allies/bot_weapon.hpp"
#include "game/allies/player2.hpp"

namespace vyx {

void set_up_allies(GameDefinition& game) {
    game.add_types<obj_bot, obj_bot_creator, obj_bot_weapon, obj_player2>();
}

}  // namespace vyx
