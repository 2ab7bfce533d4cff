/*
 * Checks the challenge clock and script, the medals, the trophies and the daily mission by setting
 * the game's globals, letting frames pass and reading what was shown or stored. Rewards are
 * measured as the difference in stored points, so the points are read before the event that should
 * pay. Many tests first own the trophies that could pay in between. Payments that may happen only
 * once are tried over two games with the same profile.
 */
#include "game/rounds/goals.hpp"

#include "game/world/door.hpp"
#include "round_fixture.hpp"

namespace vyx {
namespace {

using GoalsTest = RoundTest;

TEST_F(GoalsTest, AChallengeRunsItsScriptAndEndsOnTheClock) {
    start_arena({.mode = GameMode::challenge, .more = "place obj_door 1500 448"});
    // These two are owned beforehand so that their rewards stay out of the points compared at the
    // end. The second would otherwise be earned once the script has removed the only door.
    global().trophy[static_cast<int>(Trophy::u_stuck)] = true;
    global().trophy[static_cast<int>(Trophy::freeman)] = true;
    const int points = stored_points();
    // Waits for an exact second of a clock that counts down, so the calls must go from high to
    // low. The first, 232, is the 3:52 that the screen shows.
    const auto run_to = [&](int seconds) {
        ASSERT_TRUE(step_until([&] { return counter().time_left == seconds; }, 8000));
    };

    run_to(232);
    EXPECT_TRUE(shows("you got your shotgun.."));
    EXPECT_TRUE(shows("3:52"));
    run_to(215);
    EXPECT_EQ(global().level, 15);
    EXPECT_TRUE(shows("GO!"));
    run_to(145);
    EXPECT_FALSE(exists<obj_door>());

    player().hp = 4;
    run_to(1);  // Four more explosions are due, with no door left.
    EXPECT_EQ(player().hp, 3);
    EXPECT_EQ(global().level, 15 + 2 * 10 + 3);
    EXPECT_EQ(global().points, 400);

    run_to(0);
    EXPECT_TRUE(player().down());
    // A score of 400 is below the first medal, so no medal pay is mixed into these 8 points.
    EXPECT_EQ(stored_points(), points + 8);
    EXPECT_TRUE(owns_trophy(Trophy::feeling_sick));
}

TEST_F(GoalsTest, ADialogHoldsTheChallengeClockButNotThePlayTime) {
    start_arena({.mode = GameMode::challenge});
    request_pause();
    // The request takes effect before the two clocks are read. The sum below holds as long as the
    // seconds don't run over into the next minute.
    step(2);
    const int left = counter().time_left;
    const int played = global().time.second;
    pass_seconds(5);
    EXPECT_EQ(counter().time_left, left);
    EXPECT_EQ(global().time.second, played + 5);
}

TEST_F(GoalsTest, MedalsPayOncePerProfileButShowInEveryGame) {
    start_arena({.mode = GameMode::challenge});
    own_all_trophies();
    const int points = stored_points();
    // A medal needs more than its limit: 2000 gives nothing, while 2001 gives Bronze further down.
    global().points = 2000;
    step(tick);
    EXPECT_FALSE(counter().show_trophy);
    global().points = 4001;
    step(20);
    EXPECT_TRUE(shows("Silver!"));
    EXPECT_EQ(stored_points(), points + 20);

    quit();
    start_arena({.mode = GameMode::challenge});
    // The trophies were owned in memory only, so they have to be set again for the new game.
    own_all_trophies();
    global().points = 2001;
    step(20);
    EXPECT_TRUE(shows("Bronze!"));
    global().points = 6001;
    step(tick);
    // Both games together pay 30: 20 for the first one's jump straight to Silver and 10 more in
    // the second, although Bronze was shown again there.
    EXPECT_EQ(stored_points(), points + 30);
    EXPECT_EQ(scr_ini_read_int("challenges", "0"), 3);
}

TEST_F(GoalsTest, CarnageEarnsNoMedal) {
    start_arena();
    global().points = 9000;
    step(tick);
    EXPECT_EQ(global().cha[0], 0);
}

TEST_F(GoalsTest, TrophiesPayOnceAndOutliveTheProgram) {
    finish_startup();
    const int points = stored_points();
    for (int run = 0; run < 2; ++run) {
        start_arena();
        set_money(5000);
        global().time.hour = 5;
        scr_player_trophys();
        // The starting points are read before the loop, so the second run must end on the same 28
        // and add nothing of its own.
        pass_seconds(33);
        // Rich, no doors, five hours (but not one) and standing still.
        EXPECT_EQ(stored_points(), points + 8 + 6 + 8 + 6);
        quit();
    }
}

TEST_F(GoalsTest, FreemanWaitsForTheLastDoorOfEveryMap) {
    for (const GameMode mode : {GameMode::carnage, GameMode::challenge}) {
        for (const RoomId map : {map_test, map_city, map_factory, map_arise, map_area, map_homerun}) {
            start(map, mode, 0);
            pass_seconds(3);
            EXPECT_FALSE(owns_trophy(Trophy::freeman)) << room().name;
        }
    }
    // The game still open is the last of the twelve, a challenge on map_homerun. Without its doors
    // it earns the trophy that it was refused just before.
    destroy_all<obj_door>();
    pass_seconds(3);
    EXPECT_TRUE(owns_trophy(Trophy::freeman));
}

TEST_F(GoalsTest, TheTrophyBannerRunsForFiveSecondsAtBothRates) {
    for (const int rate : {30, 60}) {
        start_arena({.frames_per_second = rate});
        own_all_trophies();
        scr_create_trophy(Trophy::medic);
        const auto start = frame_number();
        step_until([] { return !counter().show_trophy; });
        // Five seconds are 150 frames at 30 and 300 at 60. The margin of 0.3 allows 9 and 18
        // frames.
        EXPECT_NEAR(static_cast<double>(frame_number() - start) / rate, 5, 0.3);
    }
}

TEST_F(GoalsTest, TheDaysMissionStaysTheSameAndPaysOnce) {
    finish_startup();
    offer_daily_mission();
    const std::string task = global().task;
    EXPECT_THAT(task, testing::EndsWith("#in CARNAGE gamemode."));
    offer_daily_mission();
    EXPECT_EQ(global().task, task);

    // A known mission replaces the drawn one, so the rest doesn't depend on the draw: it asks for
    // 600 in money.
    store("todo", "mission_type", 2);
    store("todo", "task_amount", 600);
    const int points = stored_points();
    for (int run = 0; run < 2; ++run) {
        start_arena();
        own_all_trophies();
        set_money(599);
        pass_seconds(3);
        // With 599 the first run has earned nothing yet (8 * 0), while the second still has the 8
        // from the first (8 * 1) and gets no more.
        EXPECT_EQ(stored_points(), points + 8 * run);
        set_money(600);
        pass_seconds(5);
        EXPECT_EQ(stored_points(), points + 8);
        quit();
    }
    finish_startup();
    offer_daily_mission();
    EXPECT_EQ(global().task, "");
}

TEST_F(GoalsTest, AMissionThatWasNeverDrawnPaysNothing) {
    start_arena();
    player().daily_done = false;
    scr_daily_ingame();
    EXPECT_FALSE(daily_mission_done());
}

}  // namespace
}  // namespace vyx
