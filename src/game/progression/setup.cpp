#include "game/setup.hpp"

#include "engine/engine.hpp"
#include "game/progression/hub.hpp"
#include "game/progression/points_popup.hpp"
#include "game/progression/rank_panel.hpp"
#include "game/progression/tabs/skill_tree.hpp"

namespace vyx {

namespace {

/// A phone has no room for the rank panel between the tabs and their list.
void enter_player_room() {
    if (device().is_ios_or_android()) destroy_all<obj_rank_shower>();
}

}  // namespace

void set_up_progression(GameDefinition& game) {
    game.add_types<obj_player_room_buttons, obj_rank_shower, obj_skills_shower_new, obj_vyx_points_ingame>();
    game.room(room_player).on_enter = enter_player_room;
}

}  // namespace vyx
