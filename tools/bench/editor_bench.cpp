#include "bench.hpp"
#include "engine/engine.hpp"
#include "game/editor/editor_state.hpp"
#include "game/editor/map_library.hpp"
#include "playtest/driver.hpp"
#include "support/temp_folder.hpp"

namespace vyx::bench {
namespace {

constexpr int frames = 1800;
constexpr int storey_rows = 6;

/// Every cell holds a block, in patches of all the sets: storeys of wall on floors of ground, well furnished.
MapFile full_map() {
    MapFile map{.themes = MapThemes{}};
    for (int row = 0; row < map_rows; ++row) {
        const bool floor = row % storey_rows >= storey_rows - 2;
        for (int column = 0; column < map_columns; ++column) {
            const int patch = column / 3 + row;
            map.blocks.codes[row * map_columns + column] =
                floor ? 1 + patch % ground_set_count : wall_code_offset + 1 + patch % wall_set_count;
            if (row % storey_rows != 3 || column % 2 == 0) continue;
            const Vec2 place = Cell{column, row}.centre();
            map.decorations.push_back({{1 + column % 6, patch % 20}, place});
            if (column % 10 == 1 && column > 20) map.objects.push_back({{3, patch % 10}, place});
        }
    }
    map.objects.push_back({object_kind::player_spawn, Cell{16, 27}.centre()});
    map.objects.push_back({object_kind::bot_spawn, Cell{14, 27}.centre()});
    map.objects.push_back({object_kind::main_spawn, Cell{3, 26}.centre()});
    return map;
}

/// From the room's start until the map stands.
void time_loading(Driver& driver, RoomId room, std::string_view measure) {
    if (!files().save(temp_map_file, serialise_map(full_map()))) return;
    Timings loading;
    loading.time([&] {
        driver.go_to(room);
        driver.step(6);
    });
    report(measure, fmt::format("{:.0f} ms", loading.mean()), "under 500 ms");
}

void time_frames(Driver& driver, std::string_view measure) {
    Timings timings;
    for (int frame = 0; frame < frames; ++frame) timings.time([&] { driver.step(); });
    report(measure, fmt::format("mean {:.2f} ms, 99th {:.2f} ms", timings.mean(), timings.percentile(99)),
           "2 ms a frame");
}

}  // namespace

void full_custom_map() {
    const TempFolder folder;
    Driver driver;
    driver.options = {.folder = folder.path(), .keep_transcript = false};
    driver.finish_startup();
    global().edit_mode = true;
    global().botti = global().found_bots = max_bots;

    time_loading(driver, room_editor, "Full custom map: loading into the editor");
    editor().zoom = 2 * EditorState::normal_zoom;
    time_frames(driver, "Full custom map in the editor, zoomed right out");

    driver.set_invulnerable(true);
    time_loading(driver, room_editor_play, "Full custom map: building it for play");
    time_frames(driver, "Full custom map in play, with three bots");
    report("Full custom map: how far that game got", fmt::format("round {}", global().level));
}

}  // namespace vyx::bench
