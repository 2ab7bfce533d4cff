/*
 * Adds the online entity types to the game's definition in one call; a new type has to join this
 * list to be registered with them.
 */
#include "game/setup.hpp"

#include "game/online/cloud_console.hpp"
#include "game/online/highscores.hpp"
#include "game/online/login.hpp"
#include "game/online/login_driver.hpp"
#include "game/online/login_screen.hpp"
#include "game/online/news_panel.hpp"
#include "game/online/redeem_codes.hpp"
#include "game/online/version_check.hpp"

namespace vyx {

void set_up_online(GameDefinition& game) {
    game.add_types<obj_login, obj_login_button, obj_login_room, obj_main_menu_information, obj_highscores,
                   obj_redeem_codes, obj_version_checker, obj_cloud>();
}

}  // namespace vyx
