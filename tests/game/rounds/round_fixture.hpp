#pragma once

#include "game/core/ini_store.hpp"
#include "game/player/player.hpp"
#include "game/rounds/level_counter.hpp"
#include "support/game_test.hpp"

namespace vyx {

/// The arena has no spawner, so rounds begin when a test says so.
class RoundTest : public GameTest {
protected:
    static constexpr int tick = 4;  ///< Frames within which the controller's tick has run.

    static obj_level_counter& counter() { return *find<obj_level_counter>(); }
    static obj_player& player() { return *find<obj_player>(); }
    static int stored_points() { return scr_ini_read_int("rank", "points"); }

    /// Owns every trophy, so that none adds its reward to the one being measured.
    static void own_all_trophies() { global().trophy.fill(true); }

    void begin_round(int number) {
        global().level = number;
        counter().start_round_banner();
        step(tick);
    }
    void let_banner_pass() {
        ASSERT_TRUE(step_until([] { return !counter().new_round; }));
    }
    void pass_seconds(int seconds) { step(seconds * room().speed); }
};

}  // namespace vyx
