// TODO: do-nothing stand-ins that let the game link. Remove each as it is written, and this file with the
// last.

#include "game/progression/player_room.hpp"
#include "game/progression/purchase.hpp"

namespace vyx {

// clang-format off
// player_room.hpp
void show_player_tab(PlayerTab) {}
bool tab_bar_has_focus() { return {}; }

// purchase.hpp
bool buy_with_vyx_points(int, const std::function<void()>&) { return {}; }
// clang-format on

}  // namespace vyx
