// TODO: do-nothing stand-ins that let the game link. Remove each as it is written, and this file with the
// last.

#include "game/multiplayer/ghost_player.hpp"
#include "game/multiplayer/ghost_zombie.hpp"
#include "game/multiplayer/net_session.hpp"
#include "game/multiplayer/zombie_sync.hpp"

namespace vyx {

// clang-format off
// net_session.hpp
bool start_hosting(const SessionTarget&) { return {}; }
void start_joining(const SessionTarget&) {}
bool session_connecting() { return {}; }
void reset_session_after_game() {}
RosterEntry own_roster_entry() { return {}; }
bool in_lobby_rooms() { return {}; }

// ghost_player.hpp
void scr_create_ghost_players() {}
void scr_ghost_draw_arrows(const obj_ghost_player&) {}

// ghost_zombie.hpp
void obj_ghost_zombie::rest_after_bite(double) {}

// zombie_sync.hpp
void start_zombie_sync() {}
void take_zombie_slot(obj_zombie&) {}
void scr_send_zombie(obj_zombie&, ZombieRecord) {}
void scr_zombie_send_deathcall(const obj_zombie&, bool) {}
// clang-format on

}  // namespace vyx
