/*
 * Decides from one table whether a machine acts on a command, by its role and the room it is in.
 * `route_of` finds the command's row, picks the host's or the joiner's column and tests it with
 * `in_rooms`. Columns left out of a row default to `none` and null, so a short row gives no sign
 * of life and has no effect on the world to apply.
 */
#include "game/multiplayer/receivers.hpp"

#include <algorithm>

#include "game/multiplayer/net_session.hpp"
#include "game/rooms.hpp"

namespace vyx {
namespace {

using enum wire::Command;
using enum Rooms;

// clang-format off
constexpr Route routes[] = {
    // command       host   joiner  sign of life
    {relay_control,  all,   all},
    {player_add,     all,   all,    all},
    {keep_alive,     none,  all},
    {add_message,    all,   all,    game},
    {player_state,   game,  game,   game,  scr_receive_players},
    {shot_fired,     game,  game,   game,  receive_shot},
    {zombie_state,   none,  game,   game,  receive_zombies},
    {door_open,      game,  game,   none,  receive_level_news},
    {powerup_drop,   game,  game,   none,  receive_level_news},
    {round_info,     none,  game},
    {jumper_use,     game,  game,   none,  receive_level_news},
    {fridge_update,  game,  game,   none,  receive_level_news},
    {sound_event,    game,  game,   none,  receive_level_news},
    {player_revive,  game,  game,   none,  receive_level_news},
    {ready_toggle,   lobby, none},
    {map_vote_cast,  all,   none},
    {heartbeat,      all,   none},
    {map_start,      none,  lobby},
    {item_sync,      game,  game,   none,  receive_level_news},
    {relay_pong,     all,   all},
    {end_countdown,  none,  game},
    {shell_fired,    game,  game,   none,  receive_shot},
    {player_leave,   all,   none},
    {zombie_death,   none,  game,   game,  receive_zombies},
    {game_join,      all,   all,    none,  receive_level_news},
    {elevator_door,  game,  game,   none,  receive_level_news},
};
// clang-format on

const Route* find_route(wire::Command command) {
    // The result points into the static table, so it stays valid. A command without a row gives
    // null.
    const Route* route = std::ranges::find(routes, command, &Route::command);
    return route == std::end(routes) ? nullptr : route;
}

Rooms rooms_of(const Route& route, Role role) {
    return role == Role::host ? route.on_host : route.on_joiner;
}

}  // namespace

bool in_rooms(Rooms rooms) {
    switch (rooms) {
        case none: return false;
        case lobby: return in_lobby_rooms();
        // Any room that is neither a lobby room nor the main menu counts as the game.
        case game: return !in_lobby_rooms() && !in_room(room_main_menu);
        case all: return true;
    }
    return false;
}

// `round_info`, for example, gives null on the host in every room, and on a joiner outside the
// game's rooms.
const Route* route_of(wire::Command command, Role role) {
    const Route* route = find_route(command);
    return route && in_rooms(rooms_of(*route, role)) ? route : nullptr;
}

// Reads the table alone, whatever the present room. `all` does not count: `zombie_state` is true
// for a joiner, `player_add` for neither role.
bool meant_for_game_rooms(wire::Command command, Role role) {
    const Route* route = find_route(command);
    return route && rooms_of(*route, role) == Rooms::game;
}

}  // namespace vyx
