// TODO: do-nothing stand-ins that let the game link. Remove each as it is written, and this file with the
// last.

#include "game/progression/player_room.hpp"

namespace vyx {

// clang-format off
// player_room.hpp
void show_player_tab(PlayerTab) {}
bool player_tab_shown(PlayerTab) { return {}; }
bool tab_bar_has_focus() { return {}; }

// clang-format on

}  // namespace vyx
