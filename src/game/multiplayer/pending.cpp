// TODO: do-nothing stand-ins that let the game link. Remove each as it is written, and this file with the
// last.

#include "game/multiplayer/chat.hpp"
#include "game/multiplayer/lobby.hpp"

namespace vyx {

// clang-format off
// chat.hpp
void scr_add_chat_message(std::string_view, ChatColour, ChatReach) {}
void say_in_chat(std::string_view, ChatColour) {}
void open_chat_entry() {}
void scr_chat_message_draw() {}
bool chat_box_open() { return {}; }
bool chat_line_begun() { return {}; }
void run_chat_box() {}

// lobby.hpp
void obj_mp_lobby::host_soon() {}
bool obj_mp_lobby::take_pad_focus() { return {}; }
void obj_mp_lobby::start_end_countdown() {}
void obj_mp_lobby::relay_end_countdown() {}
void obj_mp_lobby::return_from_game() {}
void scr_draw_player_stats() {}
void start_game_search() {}
// clang-format on

}  // namespace vyx
