// TODO: do-nothing stand-ins that let the game link. Remove each as it is written, and this file with the
// last.

#include "game/multiplayer/chat.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/multiplayer/ghost_zombie.hpp"
#include "game/multiplayer/lobby.hpp"
#include "game/multiplayer/zombie_sync.hpp"

namespace vyx {

// clang-format off
// chat.hpp
void scr_add_chat_message(std::string_view, ChatColour, ChatReach) {}
void say_in_chat(std::string_view, ChatColour) {}
void open_chat_entry() {}
void scr_chat_message_draw() {}
bool chat_box_open() { return {}; }
void run_chat_box() {}

// ghost_player.hpp
void scr_create_ghost_players() {}
void scr_ghost_draw_arrows(const obj_ghost_player&) {}

// ghost_zombie.hpp
void obj_ghost_zombie::rest_after_bite(double) {}

// lobby.hpp
void obj_mp_lobby::host_soon() {}
bool obj_mp_lobby::take_pad_focus() { return {}; }
void obj_mp_lobby::start_end_countdown() {}
void obj_mp_lobby::relay_end_countdown() {}
void obj_mp_lobby::return_from_game() {}
void scr_draw_player_stats() {}
void start_game_search() {}

// zombie_sync.hpp
void start_zombie_sync() {}
void take_zombie_slot(obj_zombie&) {}
void scr_send_zombie(obj_zombie&, ZombieRecord) {}
void scr_zombie_send_deathcall(const obj_zombie&, bool) {}
// clang-format on

}  // namespace vyx
