/*
 * Registers five entity types of the editor, its tool bar among them, with the game definition.
 */
#include "game/setup.hpp"

#include "game/editor/custom_maps.hpp"
#include "game/editor/editor.hpp"
#include "game/editor/tool_bar.hpp"

namespace vyx {

void set_up_editor(GameDefinition& game) {
    game.add_types<obj_editor, obj_editor_hud, obj_editor_play, obj_select_map_settings,
                   obj_steam_workshop>();
}

}  // namespace vyx
