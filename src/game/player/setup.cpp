/*
 * Adds the entity types of the player's folder to the game definition in two groups: obj_player
 * with obj_message and the touch controls, and then the obj_layout_ types that belong to the
 * layout editor.
 */
#include "game/setup.hpp"

#include "game/player/layout_editor.hpp"
#include "game/player/player.hpp"
#include "game/player/touch_buttons.hpp"
#include "game/player/touch_controls.hpp"
#include "game/player/use_prompt.hpp"

namespace vyx {

void set_up_player(GameDefinition& game) {
    game.add_types<obj_player, obj_message, obj_virtual_tatti, obj_virtual_move_tatti, obj_virtual_arrows,
                   obj_virtual_throw_grenade, obj_virtual_inventory, obj_virtual_chat,
                   obj_virtual_change_weapons>();
    game.add_types<obj_layout_creator, obj_layout_grenade, obj_layout_meat, obj_layout_wp1, obj_layout_wp2,
                   obj_layout_melee, obj_layout_inventory, obj_layout_message>();
}

}  // namespace vyx
