/*
 * Registers the menus' entity types and gives four rooms their entry handlers. The handlers bring
 * back the arrow cursor and the menu music after a game, and apply the stored sound and full
 * screen options where they matter.
 */
#include "game/setup.hpp"

#include "engine/engine.hpp"
#include "game/menus/backdrop.hpp"
#include "game/menus/button_creator.hpp"
#include "game/menus/control_schemes.hpp"
#include "game/menus/credits.hpp"
#include "game/menus/help.hpp"
#include "game/menus/menu_button.hpp"
#include "game/menus/music_controller.hpp"
#include "game/menus/options_screen.hpp"
#include "game/menus/select_map.hpp"
#include "game/menus/settings.hpp"
#include "game/menus/social.hpp"
#include "game/menus/splash.hpp"

namespace vyx {

namespace {

/// For the rooms that a game can end in.
void return_to_menus() {
    window().cursor = Cursor::arrow;
    play_menu_music();
}

/// Where the game starts, and where it returns to after each game.
void enter_loading_room() {
    apply_sound_switch();
    return_to_menus();
}

void enter_main_menu() {
    return_to_menus();
    // A flag still set from an earlier dialog would keep the map carousel and the social buttons
    // from taking input.
    global().ask_question = false;
}

}  // namespace

void set_up_menus(GameDefinition& game) {
    game.add_types<obj_menu_background, obj_quillmoss, obj_menu_button_creator, obj_menu_button,
                   obj_select_map, obj_select_map_darknes, obj_settings_room, obj_control_schemes, obj_help,
                   obj_credits, obj_fatwi, obj_advertiseus_facebook, obj_back_facebook>();
    game.room(room_loading).on_enter = enter_loading_room;
    game.room(room_main_menu).on_enter = enter_main_menu;
    game.room(room_mp_lobby).on_enter = return_to_menus;
    // This room runs a custom map, so it gets the window option in place of the menu cursor and
    // music.
    game.room(room_editor_play).on_enter = apply_full_screen_option;
}

}  // namespace vyx
