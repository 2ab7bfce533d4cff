// TODO: do-nothing stand-ins that let the game link. Remove each as it is written, and this file with the
// last.

#include "game/allies/bot.hpp"
#include "game/allies/player2.hpp"

namespace vyx {

// clang-format off
// bot.hpp
void create_bots() {}
void call_bots_for_help() {}
void scr_draw_help_me_arrow(const obj_bot&) {}
void scr_draw_help_u_arrow(const obj_bot&) {}

// player2.hpp
void check_player2_join() {}
void scr_player_help_me(LocalPlayer&) {}
// clang-format on

}  // namespace vyx
