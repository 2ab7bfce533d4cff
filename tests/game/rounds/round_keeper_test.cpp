/*
 * Runs whole games to check what the round controller does: starting from the profile, numbering
 * doors, calling bosses, paying for rounds and ranks, timing power-ups and saving at the end. The
 * controller works in ticks several frames apart, so a changed value shows only after step(tick).
 * begin_round sets the level and shows the banner, and that order matters to the boss tests. Tests
 * that count pay own all trophies or set next_boss far ahead, to keep other events out.
 */
#include <limits>
#include <utility>

#include "game/allies/bot.hpp"
#include "game/core/guard.hpp"
#include "game/core/unlocks.hpp"
#include "game/rounds/zombie.hpp"
#include "game/world/blocks.hpp"
#include "game/world/boss_music.hpp"
#include "game/world/door.hpp"
#include "round_fixture.hpp"
#include "support/recording_session.hpp"

namespace vyx {
namespace {

TEST_F(RoundTest, AGameStartsFromTheProfileAndNotFromTheLastGame) {
    start_arena({.bots = 1, .more = "place obj_bot_creator 700 436"});
    step();
    // Makes sure that there was a bot to forget, or the zeros below would prove nothing.
    ASSERT_EQ(global().alive_bots, 1);
    set_skill_level(Skill::sponsor, 1);
    grant_overkill(Overkill::war_chest);
    grant_overkill(Overkill::bigger_pockets);
    global().points = 900;
    start_arena({.mode = GameMode::challenge});

    // What was bought for the profile reaches the new game, while the score and the bot of the
    // last one don't.
    EXPECT_EQ(global().money(), 53);
    EXPECT_EQ(global().points, 0);
    EXPECT_EQ(global().bots, 0);
    EXPECT_EQ(global().alive_bots, 0);
    EXPECT_EQ(counter().overkill_fridge, 3);
    EXPECT_EQ(ammo_factor(), 2);
}

TEST_F(RoundTest, TheFrameLockGivesThirtyOrSixty) {
    // The two values lie on either side of the limit: 44 still runs at 30, and 45 already at 60.
    for (const auto& [lock, speed] : {std::pair{44, 30}, {45, 60}}) {
        start_arena({.frames_per_second = lock});
        EXPECT_EQ(room().speed, speed);
    }
}

TEST_F(RoundTest, ACustomMapsLateWallsReachThePathGrid) {
    start_arena();
    const Vec2 wall{320, 320};
    create<obj_solid>(wall);
    // The floor is in the grid from the start, which shows that the grid is filled and lacks only
    // the late wall.
    EXPECT_TRUE(path_grid()->blocked({100, Arena::floor_y + 1}));
    EXPECT_FALSE(path_grid()->blocked(wall));
    counter().finish_custom_map();
    step(2);
    EXPECT_TRUE(path_grid()->blocked(wall));
}

TEST_F(RoundTest, DoorsAreNumberedInOrderAndALateJoinerAsksOnce) {
    finish_startup();
    auto& session = create<RecordingJoiner>();
    global().join_game = true;
    start_arena({.more = "place obj_door 1200 448\nplace obj_door 900 448"});
    // Three ticks pass, and still only one request may go out.
    step(3 * tick);

    EXPECT_EQ(global().doors_total_amount, 2);
    // The door placed second has number 2 although it stands further left, so the order of placing
    // counts and not the position.
    EXPECT_EQ(nearest<obj_door>({900, 448})->door_id, 2);
    ASSERT_EQ(session.sent<wire::WorldRequest>().size(), 1u);
    EXPECT_EQ(counter().next_boss, -5);
}

TEST_F(RoundTest, ABossComesOnceEvenIfATickFallsBeforeItsBanner) {
    start_arena();
    let_banner_pass();
    counter().next_boss = 9;
    global().level = 9;
    // The level already matches next_boss, but no banner has begun. A boss called by this tick
    // would come a second time with the banner.
    step(tick);
    EXPECT_FALSE(exists<obj_boss_music>());

    begin_round(9);
    EXPECT_EQ(count_of<obj_boss_music>(), 1);
    // With the music gone the fight looks finished, and the next tick of the same round must not
    // call the boss again.
    destroy_all<obj_boss_music>();
    step(tick);
    EXPECT_FALSE(exists<obj_boss_music>());

    begin_round(10);
    EXPECT_EQ(counter().next_boss, 11);
}

TEST_F(RoundTest, ABossPushedIntoRound27OutlivesTheEndOfRound26sFight) {
    start_arena();
    set_invulnerable(true);
    // The boss due in 25 is overdue when round 26 begins, and it comes all the same.
    counter().next_boss = 25;
    begin_round(26);
    pass_seconds(3);
    EXPECT_TRUE(exists<obj_boss_music>());
    EXPECT_FALSE(exists<obj_tank>());

    begin_round(27);
    pass_seconds(3);
    // The second fight has its tank, and its music must survive the clearing up after the first.
    EXPECT_EQ(count_of<obj_tank>(), 1);
    EXPECT_TRUE(exists<obj_boss_music>());
}

TEST_F(RoundTest, EveryTenthRoundFromTwentyPaysOnceExceptOnEasy) {
    start_arena();
    own_all_trophies();
    const struct {
        int round;
        Difficulty difficulty;
        int pay;
    } cases[] = {{10, Difficulty::normal, 0},
                 {20, Difficulty::normal, 4},
                 {21, Difficulty::normal, 0},
                 {30, Difficulty::normal, 6},
                 {40, Difficulty::easy, 0}};
    for (const auto& [round, difficulty, pay] : cases) {
        const int before = stored_points();
        global().difficulty = difficulty;
        // Keeps bosses out of every round tried here.
        counter().next_boss = 99;
        begin_round(round);
        let_banner_pass();
        EXPECT_EQ(stored_points() - before, pay) << "round " << round;
    }
}

TEST_F(RoundTest, RegenerationHealsOnlyTheWounded) {
    start_arena();
    global().perk_selected2 = Perk::regeneration;
    player().hp = 9;
    begin_round(1);
    // Only the first round heals, from 9 to 10. In the second the player is already full and must
    // not rise to 11.
    EXPECT_TRUE(shows("restored 1hp"));
    begin_round(2);
    EXPECT_EQ(player().hp, 10);
}

TEST_F(RoundTest, ARankUpPaysStoresAndShowsTheTitle) {
    start_arena();
    const int points = stored_points();
    const int skill_points = scr_ini_read_int("rank", "skillpoints");
    set_rank(9);
    set_xp(604);
    step(tick);
    EXPECT_EQ(global().rank_level(), 9);

    // At rank 9 the step comes with 605 experience, as 604 was not enough just before.
    set_xp(605);
    step(tick);
    EXPECT_EQ(stored_points(), points + 2 + 10);
    EXPECT_EQ(scr_ini_read_int("rank", "skillpoints"), skill_points + 1);
    // The guarded copy must carry the same points and the new rank, not just the plain entries.
    EXPECT_EQ(scr_secure_load_profile(), (GuardedValues{points + 12, 1, 10}));
    EXPECT_TRUE(shows("RANK 10"));
    step(52);
    EXPECT_TRUE(shows("soldier"));
}

TEST_F(RoundTest, ARankAtTheTopOfItsRangeStaysThere) {
    start_arena();
    constexpr int top = std::numeric_limits<int>::max();
    set_rank(top);
    set_xp(top);
    step(tick);
    // Counting one rank further would overflow an int, so the rank stays at the top and the
    // experience starts again at 1.
    EXPECT_EQ(std::pair(global().rank_level(), global().rank_xp()), std::pair(top, 1));
}

TEST_F(RoundTest, APowerUpLastsTenSecondsOfPlay) {
    start_arena({.frames_per_second = 60});
    global().level = 12;
    counter().next_boss = 99;
    start_timed_power_up(PowerUp::damage);
    // The same power-up is started twice on purpose: what it adds must be gone completely at the
    // end, however often it was picked up.
    start_timed_power_up(PowerUp::damage);
    start_timed_power_up(PowerUp::shield);
    EXPECT_EQ(global().temp_grip, 120);

    // The 20 seconds under a question don't count. Nine seconds of play leave the shield up, and
    // 62 more frames at 60 a second take it just past ten.
    global().ask_question = true;
    pass_seconds(20);
    global().ask_question = false;
    pass_seconds(9);
    EXPECT_TRUE(shield_is_up());
    step(62);
    EXPECT_FALSE(shield_is_up());
    EXPECT_EQ(global().temp_grip, 0);
}

TEST_F(RoundTest, ClosingTheWindowKeepsKillsTimeAndExperience) {
    start_arena();
    // Five seconds from 3:58 give 4:03, so the saved time must also carry over into the minute.
    global().time = {.hour = 0, .minute = 3, .second = 58};
    pass_seconds(5);
    global().kills = 77;
    set_xp(20);
    scr_ini_write_real("rank", "XP", 20);
    quit();

    finish_startup();
    EXPECT_EQ(global().kills, 77);
    EXPECT_EQ(global().rank_xp(), 20);
    EXPECT_EQ(global().time.minute, 4);
}

}  // namespace
}  // namespace vyx
