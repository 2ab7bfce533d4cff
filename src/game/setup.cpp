/*
 * Builds the definition of the game from a table of rooms and the set-up functions of the folders.
 * Each row's name also yields the path of the room's file. The rooms are entered first, then the
 * set-up functions add to the same object one after another, and it is returned by value.
 */
#include "game/setup.hpp"

#include <fmt/core.h>

#include "game/rooms.hpp"

namespace vyx {
namespace {

struct RoomName {
    RoomId id;
    std::string_view name;
};

constexpr RoomName room_names[] = {
    {room_loading, "room_loading"},
    {room_main_menu, "room_main_menu"},
    {room_game_settings, "room_game_settings"},
    {room_select_map, "room_select_map"},
    {room_player, "room_player"},
    {room_rank, "room_rank"},
    {room_settings, "room_settings"},
    {room_help, "room_help"},
    {room_credits, "room_credits"},
    {room_button_layout, "room_button_layout"},
    {room_login, "room_login"},
    {room_mp_lobby, "room_mp_lobby"},
    {room_editor, "room_editor"},
    {map_test, "map_test"},
    {map_city, "map_city"},
    {map_factory, "map_factory"},
    {map_arise, "map_arise"},
    {map_area, "map_area"},
    {map_homerun, "map_homerun"},
    {room_editor_play, "room_editor_play"},
    {room_social, "room_social"},
    {room_control_schemes, "room_control_schemes"},
};

// The prefix alone picks the folder and the extension: map_city gives maps/map_city.map, and
// room_help gives rooms/room_help.room.
std::string file_of(std::string_view room_name) {
    return room_name.starts_with("map_") ? fmt::format("maps/{}.map", room_name)
                                         : fmt::format("rooms/{}.room", room_name);
}

}  // namespace

GameDefinition define_game() {
    GameDefinition game;
    // One slot for each row of the table, made before the loop fills them by id.
    game.rooms.resize(std::size(room_names));
    for (const auto& [id, name] : room_names)
        game.room(id) = {.name = std::string(name), .file = file_of(name)};
    set_up_core(game);
    set_up_player(game);
    set_up_weapons(game);
    set_up_rounds(game);
    set_up_world(game);
    set_up_allies(game);
    set_up_menus(game);
    set_up_progression(game);
    set_up_online(game);
    set_up_multiplayer(game);
    set_up_editor(game);
    return game;
}

}  // namespace vyx
