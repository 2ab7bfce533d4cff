#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "playtest/driver.hpp"
#include "support/temp_folder.hpp"

namespace vyx {

/// A bare room to try things in: one flat floor, and nobody but player 1 with his gun and the round
/// controller.
struct Arena {
    static constexpr double width = 1920;
    static constexpr double height = 640;
    static constexpr double floor_y = 480;  ///< The floor's top edge.
    static constexpr Vec2 player_start{600, floor_y - 32};

    GameMode mode = GameMode::carnage;
    int frames_per_second = 30;
    int bots = 0;
    std::string more;  ///< Further lines of its room file, such as "place obj_door 800 448".
};

/// The real game, headless, in an empty folder of its own. A test that needs several games makes several.
class TestGame : public Driver {
public:
    TestGame() { options.folder = folder.path(); }
    ~TestGame() { quit(); }

    /// Before the launch, or between two: a file of the game's folder.
    void write_file(std::string_view name, std::string_view bytes) const;
    /// Before the launch or after: one value of the profile.
    void store(std::string_view section, std::string_view key, std::string_view value);
    void store(std::string_view section, std::string_view key, double value);
    /// What is on the disk, once the game's pending writes are done.
    std::optional<std::string> file(std::string_view name);

    /// Gives a room other contents, from its next entry on.
    void replace_room(RoomId id, std::string_view room_file);
    /// Enters the arena, in place of `map_test`, and runs its first frame.
    void start_arena(const Arena& arena = {});

    const TempFolder folder;
};

class GameTest : public testing::Test, public TestGame {};

}  // namespace vyx
