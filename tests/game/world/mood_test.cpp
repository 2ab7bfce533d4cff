/*
 * Covers what gives a map its mood: boss music, lamps, darkness, dust, and two hidden finds. The
 * boss music entity brings the tank, replaces the map's theme and hands it back when it ends, and
 * start_fight() sets this up for a given round. The scenery tests check that passing effects go
 * away while their lasting results stay. The secrets need a stored record in one case and a second
 * player in the other.
 */
#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "game/core/ini_store.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/multiplayer/roster.hpp"
#include "game/rounds/spawning.hpp"
#include "game/rounds/zombie.hpp"
#include "game/world/blocks.hpp"
#include "game/world/boss_music.hpp"
#include "game/world/lights.hpp"
#include "game/world/scenery.hpp"
#include "game/world/secrets.hpp"
#include "shopper.hpp"
#include "support/recording_session.hpp"

namespace vyx {
namespace {

class BossMusic : public Shopper {
protected:
    obj_boss_music& start_fight(int round = 10) {
        global().level = round;
        set_invulnerable(true);
        // Gives the tank a place to come in at, away from the player.
        open_spawn_point({1700, here.y});
        auto& fight = create<obj_boss_music>();
        step(61);
        return fight;
    }
};

TEST_F(BossMusic, BringsTheTankAndGivesTheMapItsMusicBack) {
    start_arena();
    auto& fight = start_fight();
    EXPECT_TRUE(exists<obj_tank>());
    EXPECT_TRUE(sound_playing(snd_boss));
    EXPECT_FALSE(sound_playing(snd_hospital_theme));

    // Asks for the end. The entity needs some frames to fade out and bring the map's music back
    // up.
    fight.end_soon();
    step(90);
    EXPECT_FALSE(exists<obj_boss_music>());
    EXPECT_FALSE(sound_playing(snd_boss));
    EXPECT_TRUE(sound_playing(snd_hospital_theme));
    EXPECT_EQ(global().music_playing, snd_hospital_theme);
    // Playing is not enough: the theme must also be audible again.
    EXPECT_GT(sound_gain(snd_hospital_theme), 0.4);
}

TEST_F(BossMusic, RoundTwentySixHasNoTankAndEndsWithTheRound) {
    start_arena();
    start_fight(26);
    EXPECT_TRUE(sound_playing(snd_boss));
    EXPECT_FALSE(exists<obj_tank>());
    // Nobody calls end_soon() here. The change of round alone has to stop the music.
    global().level = 27;
    step(2);
    EXPECT_FALSE(sound_playing(snd_boss));
}

TEST_F(BossMusic, MusicThatIsSwitchedOffStaysOff) {
    options.system = SystemType::android;
    // Stored before the arena starts, so the setting is in force when the music would begin.
    store("settings", "sound", 0);
    start_arena();
    start_fight().end_soon();
    // The fight itself does not depend on the sound: the tank still comes.
    EXPECT_TRUE(exists<obj_tank>());
    EXPECT_FALSE(sound_playing(snd_boss));
    step(51);
    EXPECT_FALSE(exists<obj_boss_music>());
    EXPECT_FALSE(sound_playing(snd_hospital_theme));
}

using Scenery = Shopper;

TEST_F(Scenery, TheChallengeBlockStandsOnlyInChallenge) {
    for (const GameMode mode : {GameMode::carnage, GameMode::challenge}) {
        start_arena({.mode = mode, .more = "place obj_challenge_block 704 448"});
        step(5);
        EXPECT_EQ(solid_at({710, 450}), mode == GameMode::challenge);
        EXPECT_EQ(drawn(spr_challenge_block).empty(), mode != GameMode::challenge);
    }
}

TEST_F(Scenery, APathMarkerGoesButItsCellStaysBlocked) {
    start_arena({.more = "place obj_find_solid 704 448"});
    step(20);
    EXPECT_FALSE(exists<obj_find_solid>());
    // The marker entity has gone, but what it wrote to the path grid has to outlast it.
    EXPECT_TRUE(path_grid()->blocked({710, 450}));
}

TEST_F(Scenery, SomeLampsFlickerAndTheRestStayAsPlaced) {
    std::string lamps;
    // All lamps start dark, so one that comes on must be a flickering one.
    for (int lamp = 0; lamp < 60; ++lamp) lamps += "place obj_lamp 600 380 visible=0\n";
    start_arena({.more = lamps});
    int flickering = 0;
    for (const obj_lamp& lamp : each<obj_lamp>()) {
        // A flickering lamp gets up to 200 frames to light up. The others are watched for 5 and
        // must stay dark.
        const bool came_on = step_until([&] { return lamp.visible; }, lamp.flickers() ? 200 : 5);
        EXPECT_EQ(came_on, lamp.flickers());
        flickering += came_on;
    }
    // Chance decides for each lamp, so anything from 2 to 18 of the 60 passes.
    EXPECT_NEAR(flickering, 10, 8);
}

TEST_F(Scenery, TheDarknessCoversBothHalvesOfASplitScreen) {
    // Moving one player 700 away pulls the two views apart, so that their centres differ.
    start_split_screen().x += 700;
    create<obj_darkness>();
    settle();
    const auto layers = drawn(spr_light);
    EXPECT_EQ(layers.front().position, view(0).centre());
    EXPECT_EQ(layers.back().position, view(1).centre());
}

TEST_F(Scenery, DustAndScorchesClearThemselvesAway) {
    start_arena();
    // This close to the floor a cloud is over as soon as it is made.
    EXPECT_TRUE(create<obj_jumpcloud>(700, Arena::floor_y - 16).ended());
    create<obj_jumpcloud>(700, 400);
    create<obj_xplode_on_wall>(700, 400);
    step(10);
    EXPECT_FALSE(exists<obj_xplode_on_wall>());
    // The cloud in the air is still there after 45 frames and gone after 55.
    step(35);
    ASSERT_TRUE(exists<obj_jumpcloud>());
    EXPECT_LE(find<obj_jumpcloud>()->box().bottom, Arena::floor_y);
    step(10);
    EXPECT_FALSE(exists<obj_jumpcloud>());
}

using Secrets = Shopper;

TEST_F(Secrets, APhoneIsFoundOnceAndForGood) {
    const Arena with_phone{.more = "place obj_mobile_phone 600 448"};
    finish_startup();
    global().difficulty = Difficulty::easy;
    start_arena(with_phone);
    step(10);
    // On easy the phone does not count as found.
    EXPECT_EQ(global().found_bots, 0);

    global().difficulty = Difficulty::normal;
    start_arena(with_phone);
    step(10);
    EXPECT_TRUE(shows("NEW CONTACT ADDED"));
    EXPECT_EQ(global().found_bots, 1);

    // Ending the game and starting afresh shows that the find was stored and not just held in
    // memory.
    quit();
    start_arena(with_phone);
    EXPECT_FALSE(exists<obj_mobile_phone>());
    EXPECT_EQ(global().found_bots, 1);
}

TEST_F(Secrets, TheEasterEggTakesTwoPlayers) {
    // The two halves are 1280 apart, so one player cannot stand at both.
    start_arena({.more = "place obj_arise_easter 600 448\nplace obj_arise_easter 1880 448"});
    const auto& left = *nearest<obj_arise_easter>(here);
    step(360);
    // Alone, the player gets no more than a faint glow, however long the wait.
    EXPECT_NEAR(left.glow, 0.95, 0.06);

    create<RecordingHost>();
    auto& partner = create<obj_ghost_player>(1880, 448);
    partner.my_id = 2;
    partner.name = roster()[2].name = "Ann";
    for (int frame = 0; frame < 360; ++frame) {
        // Held in place every frame, so the ghost cannot drift off its half.
        partner.move_to({1880, 448});
        step();
    }
    EXPECT_EQ(left.glow, 4);

    // One player stepping 20 aside is enough to put the glow out.
    player().x += 20;
    step(41);
    EXPECT_EQ(left.glow, 0);
}

}  // namespace
}  // namespace vyx
