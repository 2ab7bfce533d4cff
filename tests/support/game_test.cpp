#include "support/game_test.hpp"

#include "engine/storage/disk.hpp"
#include "game/player/player.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/weapons/handgun.hpp"
#include "game/world/blocks.hpp"

namespace vyx {
namespace {

std::string room_file_of(const Arena& arena) {
    std::string text = fmt::format("size {} {}\nin_play\ncolour 40 48 64\n", Arena::width, Arena::height);
    for (int x = 0; x < Arena::width; x += 32)
        text += fmt::format("place obj_solid {} {}\n", x, Arena::floor_y);
    for (const char* type : {"obj_player", "obj_handgun"}) {
        text += fmt::format("place {} {} {}\n", type, Arena::player_start.x, Arena::player_start.y);
    }
    return text + arena.more + "\nplace obj_level_counter 0 0\n";
}

}  // namespace

void TestGame::write_file(std::string_view name, std::string_view bytes) const {
    ASSERT_TRUE(replace_file(folder / name, bytes));
}

void TestGame::store(std::string_view section, std::string_view key, std::string_view value) {
    std::optional<Files> unlaunched;
    (launched() ? game().runtime.files : unlaunched.emplace(folder.path()))
        .ini("data.dat")
        .set(section, key, value);
}

void TestGame::store(std::string_view section, std::string_view key, double value) {
    store(section, key, fmt::format("{}", value));
}

std::optional<std::string> TestGame::file(std::string_view name) {
    if (launched()) game().runtime.files.flush();
    return read_file(folder / name);
}

void TestGame::replace_room(RoomId id, std::string_view room_file) {
    const std::string name = ".rooms/" + definition.room(id).name;
    write_file(name, room_file);
    definition.room(id).file = folder / name;
    if (launched()) game().runtime.game.room(id).file = folder / name;
}

void TestGame::start_arena(const Arena& arena) {
    definition.add_types<obj_solid, obj_player, obj_handgun, obj_level_counter>();
    if (launched()) game().runtime.game.types = definition.types;
    replace_room(map_test, room_file_of(arena));
    finish_startup();
    store("settings", "fps_lock", arena.frames_per_second);
    start(map_test, arena.mode, arena.bots);
    step();
}

}  // namespace vyx
