#pragma once

#include "engine/game_definition.hpp"

namespace vyx {

/// VYX-Revenax, ready to be handed to a runtime.
GameDefinition define_game();

// Each folder adds the classes that rooms and scripts name, the code of its rooms, and its room directives.

void set_up_core(GameDefinition& game);
void set_up_player(GameDefinition& game);
void set_up_weapons(GameDefinition& game);
void set_up_rounds(GameDefinition& game);
void set_up_world(GameDefinition& game);
void set_up_allies(GameDefinition& game);
void set_up_menus(GameDefinition& game);
void set_up_progression(GameDefinition& game);
void set_up_online(GameDefinition& game);
void set_up_multiplayer(GameDefinition& game);
void set_up_editor(GameDefinition& game);

}  // namespace vyx
