// TODO: do-nothing stand-ins that let the game link. Remove each as it is written, and this file with the
// last.

#include "game/menus/menu_button.hpp"
#include "game/menus/music_controller.hpp"
#include "game/menus/select_map.hpp"

namespace vyx {

// clang-format off
// menu_button.hpp
void focus_menu_button(Vec2) {}
void prepare_menu_room() {}

// music_controller.hpp
void obj_background_music_controller::apply_volume_soon() {}
void play_menu_music() {}

// select_map.hpp
void obj_select_map::show_builtin_maps() {}
void obj_select_map::show_custom_maps(SpriteId, int) {}
void obj_select_map::show_arrows(bool) {}
void fade_into_map(RoomId) {}
// clang-format on

}  // namespace vyx
