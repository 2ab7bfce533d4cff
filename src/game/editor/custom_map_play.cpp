/*
 * Turns the staged map file into a playable room, one alarm tick after the builder is created. The
 * file is read and checked before anything is made; then come the level counter, scene,
 * decorations, objects and terrain, and the builder destroys itself. If the map is refused, the
 * builder stays behind a message and leaves the game once that is closed.
 */
#include "engine/engine.hpp"
#include "game/core/depths.hpp"
#include "game/core/dialog.hpp"
#include "game/editor/custom_maps.hpp"
#include "game/editor/map_library.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/weapons/handgun.hpp"
#include "game/world/door.hpp"
#include "game/world/fridge.hpp"
#include "game/world/map_rooms.hpp"
#include "game/world/pickups.hpp"
#include "game/world/scenery.hpp"

namespace vyx {
namespace {

/// The top left corner of the first cell's tile.
constexpr Vec2 grid_origin = Vec2{-cell_size / 2.0, -cell_size / 2.0} + play_shift;

// Returns a pointer into the map's own list, or null if there is none of that kind. furnish relies
// on its being the very element and not a copy, as it compares addresses.
const ObjectEntry* first_of(const MapFile& map, PieceKind kind) {
    const auto found = std::ranges::find(map.objects, kind, &ObjectEntry::kind);
    return found == map.objects.end() ? nullptr : &*found;
}

// The object's offset already includes the play shift, so it must not be added again, unlike for
// decorations and the grid. A player spawn saved at (100, 200) is created at (84, 168).
Vec2 place_in_play(const ObjectEntry& entry) {
    return entry.position + object_info(entry.kind).offset;
}

// A map without themes keeps the room's background and plays the music chosen globally.
void set_scene(const std::optional<MapThemes>& themes) {
    start_map_music(themes ? theme(themes->music).music : global().map_music);
    if (!themes) return;
    room().backgrounds[0].sprite = theme(themes->background).backdrop;
    create<obj_manual_background>();
}

void decorate(const MapFile& map) {
    for (const DecorationEntry& entry : map.decorations) {
        add_tile({.sprite = decoration_picture(entry.kind).sprite,
                  .frame = entry.kind.frame,
                  .position = entry.position + play_shift,
                  .depth = depths::decoration});
    }
}

/// A door opens the first of the spawns that are linked to it.
void set_up_door(obj_door& door, const ObjectEntry& entry, const MapFile& map) {
    door.door_id = entry.my_id;
    if (entry.kind == object_kind::green_door) door.mycolor = Colour::green;
    const auto spawn = std::ranges::find_if(map.objects, [&entry](const ObjectEntry& other) {
        return other.kind == object_kind::secondary_spawn && other.linked_to_id == entry.my_id;
    });
    // Gives the door the same coordinates at which furnish creates that spawn's entity. A door
    // with no linked spawn gets none.
    if (spawn != map.objects.end()) door.scr_add_spawn(place_in_play(*spawn).x, place_in_play(*spawn).y);
}

void furnish(const MapFile& map) {
    for (const ObjectEntry& entry : map.objects) {
        // Of the kinds a map may hold once, only the first entry is built; later duplicates are
        // passed over.
        if (is_unique(entry.kind) && first_of(map, entry.kind) != &entry) continue;
        Entity& made = create(object_info(entry.kind).entity(), place_in_play(entry));
        // The handgun takes the saved x, 16 to the right of where the player is created, and the
        // player's own y.
        if (entry.kind == object_kind::player_spawn) create<obj_handgun>(entry.position.x, made.y);
        // This cast and the one for doors hold because the catalogue pairs these kinds with
        // obj_key and obj_door.
        if (entry.kind == object_kind::key) static_cast<obj_key&>(made).mycolor = Colour::green;
        if (is_door(entry.kind)) set_up_door(static_cast<obj_door&>(made), entry, map);
    }
}

}  // namespace

void obj_editor_play::build() {
    const auto map = read_map(temp_map_file);
    if (!map || !first_of(*map, object_kind::player_spawn) || !first_of(*map, object_kind::main_spawn)) {
        scr_show_message("Unable to load the map!#It needs a player spawn and a main zombie spawn.");
        refused = true;
        return;
    }
    global().gamemode = GameMode::carnage;
    global().difficulty = Difficulty::normal;
    auto& game = create<obj_level_counter>();
    set_scene(map->themes);
    decorate(*map);
    furnish(*map);
    build_terrain(map->blocks, grid_origin);
    // The fridge entries create only places for it; the fridge itself is made once, however many
    // there are.
    if (first_of(*map, object_kind::fridge)) create<obj_fridge>();
    // Comes last, when all that the map holds has been created.
    game.finish_custom_map();
    destroy();
}

void obj_editor_play::on_step() {
    if (refused && !dialog_open()) leave_game();
}

}  // namespace vyx
