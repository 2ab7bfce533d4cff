/*
 * Lets the real spawner run and checks how big each wave is, how its zombies enter the room and
 * when the next round begins. total_zombies is what the round still holds, while
 * active_zombielimit caps how many stand in the room at once. The others wait in a queue that
 * refills the room as zombies die. The next round starts when none are left.
 */
#include <limits>

#include "game/rounds/spawning.hpp"
#include "support/recording_session.hpp"
#include "zombie_test.hpp"

namespace vyx {
namespace {

class WaveTest : public ZombieTest {
protected:
    void start_waves(const std::string& more = {}) {
        // The waves need this spawner, and the player can't die, so a test may let zombies roam
        // for as long as it likes.
        start_arena({.more = "place obj_zombie_spawn 1800 448\n" + more});
        set_invulnerable(true);
    }
};

TEST_F(WaveTest, WaveGrowsWithRoundAndAlliesAndWaitsForRoom) {
    for (const auto& [round, bots, size] :
         {std::tuple{1, 0, 6}, {1, 3, 12}, {10, 2, 28}, {15, 0, 1}, {25, 3, 1}}) {
        start_waves();
        global().bots = bots;
        skip_to_round(round);
        step(40);
        EXPECT_EQ(global().level, round);
        EXPECT_EQ(global().total_zombies, size);
        EXPECT_EQ(count_of<obj_zombie>(), std::min(size, global().active_zombielimit));
    }
}

TEST_F(WaveTest, QueueRefillsTheRoomAndTheLastDeathStartsTheNextRound) {
    start_waves("place obj_spawn_here 1200 448");
    skip_to_round(4);
    step(30);
    int killed = 0;
    while (global().level == 4) {
        // Of the 12 in round 4 the room holds as many as the limit allows, or all that remain once
        // fewer are left.
        ASSERT_EQ(count_of<obj_zombie>(), std::min(12 - killed, global().active_zombielimit));
        find<obj_zombie>()->destroy();
        ++killed;
        step(6);
    }
    EXPECT_EQ(killed, 12);
}

TEST_F(WaveTest, SpawnPointWorksOnlyOutOfSight) {
    start_waves();
    step(30);
    // One step beyond the right edge is enough, but above the view a point at 118 still counts as
    // seen and only one at 138 works.
    const std::pair<Vec2, bool> cases[] = {{view().centre(), false},
                                           {{view().right() + 1, standing_y}, true},
                                           {{view().x + 50, view().y - 118}, false},
                                           {{view().x + 150, view().y - 138}, true}};
    for (const auto& [place, works] : cases) {
        const auto& point = create<obj_spawn_here>(place);
        step(10);
        EXPECT_EQ(point.active(), works) << place.x << ' ' << place.y;
    }
    // Only the two points that work have left a spot.
    EXPECT_EQ(count_of<obj_spawn_spot>(), 2);
}

TEST_F(WaveTest, SpawnPointSnapsToItsPlaceAndNeverDoubles) {
    start_waves("place obj_spawn_place 1200 448");
    step(30);
    // Opened 20 to the side and 8 too high, the point must land on its place and use that place
    // up. The next two calls then find it already open.
    open_spawn_point({1220, 440});
    open_spawn_point({1200, 448});
    open_spawn_point({1240, 448});
    ASSERT_EQ(count_of<obj_spawn_here>(), 1);
    EXPECT_EQ(find<obj_spawn_here>()->position(), (Vec2{1200, 448}));
    EXPECT_FALSE(exists<obj_spawn_place>());

    step();
    skip_to_round(5);
    step(6);
    EXPECT_TRUE(at_point<obj_spawn_here>({96, 448})) << "the hospital's own";
}

// A saved round past all reach comes from a damaged file: it is read as the last one that a game can hold,
// and the rounds go on from there without their sums running over.
TEST_F(WaveTest, ASavedGameAtTheLargestRoundGoesOnFromTheLastOneThatFits) {
    write_file("settings.ini",
               fmt::format("[game]\nload=1\ncurrent_round={}\n", std::numeric_limits<int>::max()));
    start_waves();
    global().bots = 3;  // Bots add to the round in the sums.
    ASSERT_TRUE(step_until([] { return global().level == 1'000'000; }));
    step(30);
    destroy_all<obj_zombie>();
    // Destroying the zombies in the room leaves those in the queue, so the counts are cleared by
    // hand to end the round.
    global().total_zombies = global().active_zombies = global().unactive_zombies = 0;
    ASSERT_TRUE(step_until([] { return global().level == 1'000'001; }, 40));
    step(30);
    EXPECT_GT(global().total_zombies, 0);
}

TEST_F(WaveTest, TheLargestRoundCountsNoFurther) {
    start_waves();
    step(10);
    global().level = std::numeric_limits<int>::max();
    destroy_all<obj_zombie>();
    global().total_zombies = global().active_zombies = global().unactive_zombies = 0;
    // The test above reaches its next round within 40 frames, so a count past the largest int
    // would show here.
    step(40);
    EXPECT_EQ(global().level, std::numeric_limits<int>::max());
}

TEST_F(WaveTest, JoinerRunsNoWaves) {
    finish_startup();
    create<RecordingJoiner>();
    start_waves();
    // Even a point opened by hand has no effect for a joiner, and the level stays at 0.
    open_spawn_point({1200, 448});
    step(30);
    EXPECT_EQ(global().level, 0);
    EXPECT_FALSE(exists<obj_zombie>() || exists<obj_spawn_here>());
}

}  // namespace
}  // namespace vyx
