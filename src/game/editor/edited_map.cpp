/*
 * Moves a whole map between the live editor and a MapFile. Blocks, themes and description sit in
 * the shared EditorState, while decorations and objects are entities, so reading, replacing,
 * clearing and shifting a map each have to deal with both places. Loading clears first and fills
 * afterwards; the test save reads everything back and serialises it.
 */
#include "game/editor/edited_map.hpp"

#include "engine/engine.hpp"
#include "game/editor/editor_state.hpp"
#include "game/editor/map_library.hpp"
#include "game/editor/pieces.hpp"

namespace vyx {
namespace {

/// Leaves each palette at the last of its kind in the map.
void choose_last_used(const MapFile& map) {
    EditorState& state = editor();
    for (const int code : map.blocks.codes) {
        if (is_ground(code)) state.current_ground = code;
        // Wall codes carry an offset that the palette number lacks; EditorState::block_code() adds
        // it again.
        if (is_wall(code)) state.current_background = code - wall_code_offset;
    }
    if (!map.decorations.empty()) {
        state.current_entity_category = map.decorations.back().kind.category;
        // Frames count from 0 and the palette from 1, so frame 4 is kept as 5 and decoration()
        // takes the one off again.
        state.current_entity = map.decorations.back().kind.frame + 1;
    }
    if (!map.objects.empty()) {
        state.current_object_category = map.objects.back().kind.category;
        state.current_object = map.objects.back().kind.frame + 1;
    }
}

int build_errors() {
    int errors = 0;
    for (const obj_objects& object : each<obj_objects>()) errors += !object.error_description().empty();
    return errors;
}

}  // namespace

MapFile edited_map() {
    MapFile map{
        .blocks = editor().blocks.to_grid(), .themes = editor().themes, .description = editor().description};
    for (const obj_decorations& piece : each<obj_decorations>())
        map.decorations.push_back({piece.kind, piece.position()});
    for (const obj_objects& piece : each<obj_objects>())
        map.objects.push_back({piece.kind, piece.position(), piece.linked_to_id, piece.my_id});
    return map;
}

void edit_map(const MapFile& map) {
    // The old pieces are entities and would otherwise stay among the loaded ones.
    clear_map();
    EditorState& state = editor();
    state.themes = map.themes.value_or(state.themes);
    state.description = map.description.value_or(state.description);
    state.project_name = map.project_name.value_or(state.project_name);
    state.blocks = Blocks(map.blocks);
    for (const DecorationEntry& entry : map.decorations) obj_decorations::place(entry);
    obj_objects::restore(map.objects);
    choose_last_used(map);
}

void clear_map() {
    editor().blocks = {};
    destroy_all<obj_editor_parent>();
}

void shift_map(Cell by) {
    editor().blocks.shift(by);
    for (obj_editor_parent& piece : each<obj_editor_parent>()) piece.shift(by.centre());
}

// Each # ends a line. Callers may test the result for emptiness alone, so text must be added only
// for what really blocks a test or an export.
std::string todo_string() {
    std::string list;
    if (!is_placed(object_kind::player_spawn)) list += "- Add player spawn#";
    if (!is_placed(object_kind::bot_spawn)) list += "- Add bot spawn#";
    if (!is_placed(object_kind::main_spawn)) list += "- Add main zombie spawn#";
    if (build_errors() > 0) list += "[ERROR!] Something is creating errors!";
    return list;
}

bool scr_editor_save_testmap() {
    MapFile map = edited_map();
    // edited_map() leaves the name unset, so it is added here for edit_map() to find.
    map.project_name = editor().project_name;
    return files().save(temp_map_file, serialise_map(map));
}

}  // namespace vyx
