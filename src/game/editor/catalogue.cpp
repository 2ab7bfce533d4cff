/*
 * Tables of what a map can be furnished with, and lookups that turn a piece's category and frame,
 * or a theme's number, into an entry. The objects lie in one flat array, so the item counts in
 * object_categories must agree with the order and number of its rows. None of the lookups checks
 * its argument: callers pass kinds and choices known to be in range.
 */
#include "game/editor/catalogue.hpp"

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/scene/entity_type.hpp"
#include "game/allies/bot.hpp"
#include "game/player/player.hpp"
#include "game/rounds/spawning.hpp"
#include "game/world/door.hpp"
#include "game/world/fridge.hpp"
#include "game/world/jump_pad.hpp"
#include "game/world/machines.hpp"
#include "game/world/map_rooms.hpp"
#include "game/world/pickups.hpp"
#include "game/world/wall_buys.hpp"

namespace vyx {
namespace {

// The frame picks the marker; the figure is a second sprite that draw_layers puts over it.
constexpr PiecePicture spawn_marker(int frame, SpriteId figure) {
    return {.sprite = spr_spawns, .frame = frame, .figure = figure};
}

/// Category by category.
constexpr ObjectInfo objects[] = {
    {"Player spawn", type_of<obj_player>, {-16, -32}, spawn_marker(0, spr_player_stand)},
    {"Bot spawn", type_of<obj_bot_creator>, {-16, -33}, spawn_marker(1, spr_player_stand)},
    {"Main zombie spawn", type_of<obj_zombie_spawn>, {-16, -16}, spawn_marker(2, spr_civil_zombie1)},
    {"Secondary zombie spawn", type_of<obj_spawn_place>, {-3, -16}, spawn_marker(3, spr_civil_zombie4)},

    {"Door", type_of<obj_door>, {-16, -16}, {spr_solid}},
    {"Green door", type_of<obj_door>, {-16, -16}, {spr_solid, 0, rgb(110, 230, 110)}},
    {"Door key", type_of<obj_key>, {-16, -16}, {spr_key, 0, rgb(110, 230, 110)}},
    {"Jumper", type_of<obj_jumper>, {-16, -32}, {spr_jumper, 1}},

    {"Fridge", type_of<obj_fridge_place>, {0, 8}, {spr_fridge, 1}},
    {"Upgrade machine", type_of<obj_upgrade_machine>, {-32, -56}, {spr_upgrade_machine}},
    {"Rifle", type_of<obj_pickup_rifle>, {0, -16}, {spr_pickup_rifle}},
    {"Uzi", type_of<obj_pickup_uzi>, {0, -16}, {spr_pickup_uzi}},
    {"Mp5", type_of<obj_pickup_mp5>, {0, -16}, {spr_pickup_mp5k}},
    {"Shotgun", type_of<obj_pickup_shotgun>, {0, -16}, {spr_pickup_shotgun}},
    {"AK47", type_of<obj_pickup_ak>, {0, -16}, {spr_pickup_ak}},
    {"Famas", type_of<obj_pickup_famas>, {0, -16}, {spr_famas_pickup}},
    {"Chainsaw", type_of<obj_pickup_chainsaw>, {0, -16}, {spr_pickup_chainsaw}},
    {"Minigun", type_of<obj_pickup_heavygun>, {0, -16}, {spr_pickup_heavygun}},
};

// Music and backdrop are chosen separately, so a map may take them from two different rows. The
// first and last rows share a backdrop but not their music.
constexpr std::array<Theme, theme_count> themes{{
    {"Abandoned Hospital", snd_hospital_theme, spr_backdrop_hospital},
    {"Red Snow", snd_music2, spr_backdrop_red_snow},
    {"Night at the Mall", snd_music3, spr_backdrop_mall},
    {"Arise", snd_arise_theme, spr_backdrop_arise},
    {"Area 73", snd_area_theme, spr_backdrop_hospital},
}};

}  // namespace

// Skips the items of the categories before the kind's own, then adds its frame. The green door {2,
// 1} gives 1 + 4 = 5, and the fridge {3, 0} gives 0 + 4 + 4 = 8.
const ObjectInfo& object_info(PieceKind kind) {
    int index = kind.frame;
    for (int earlier = 0; earlier < kind.category - 1; ++earlier) index += object_categories[earlier].items;
    return objects[index];
}

// The entity offsets already contain the play shift, which is taken out again here because the
// editor draws in unshifted coordinates. The fridge's {0, 8} becomes {0, 24}.
PiecePicture object_picture(PieceKind kind) {
    PiecePicture picture = object_info(kind).picture;
    picture.offset = object_info(kind).offset - play_shift;
    return picture;
}

// A category is one sheet and an item is a frame of it, so the sheets must stand in the order of
// decoration_categories.
PiecePicture decoration_picture(PieceKind kind) {
    return {.sprite = decoration_sheets()[kind.category - 1], .frame = kind.frame};
}

const Theme& theme(int choice) {
    return themes[choice - 1];
}

}  // namespace vyx
