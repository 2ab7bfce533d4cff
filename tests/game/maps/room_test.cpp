// What a map room does when it is entered, and how its file is read.

#include <set>

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/multiplayer/roster.hpp"
#include "game/player/player.hpp"
#include "game/rounds/spawning.hpp"
#include "game/setup.hpp"
#include "game/world/blocks.hpp"
#include "game/world/secrets.hpp"
#include "game/world/terrain.hpp"
#include "support/game_test.hpp"
#include "support/recording_session.hpp"

namespace vyx {
namespace {

using MapRoom = GameTest;

TEST_F(MapRoom, PlaysItsOwnThemeOrTheChallengeTrack) {
    start(map_city);
    EXPECT_TRUE(sound_playing(snd_music2));

    // Entering the same map again in challenge mode has to stop the theme that the first start
    // left playing, not just add the challenge track on top.
    start(map_city, GameMode::challenge);
    EXPECT_FALSE(sound_playing(snd_music2));
    EXPECT_TRUE(sound_playing(snd_challenge));
    EXPECT_EQ(global().map_music, snd_challenge);
}

TEST_F(MapRoom, BringsBackAThemeThatABossFightLeftSilent) {
    start(map_arise);
    // The zero gain stands in for the end of a boss fight. Entering the map again must lift it, or
    // the theme would play unheard.
    set_sound_gain(snd_arise_theme, 0);
    start(map_arise);
    EXPECT_GT(sound_gain(snd_arise_theme), 0);
}

TEST_F(MapRoom, OnAPhoneKeepsTheMusicSwitchAndTheSmallView) {
    options.system = SystemType::android;
    store("settings", "sound", 0);
    start(map_area);
    EXPECT_FALSE(sound_playing(snd_area_theme));
    EXPECT_EQ(view().width, 480);
    EXPECT_EQ(view().height, 320);
}

TEST_F(MapRoom, OnlyGroundThatIsOpenAboveAndToOneSideIsClimbable) {
    // 192 by 96 is six columns by three rows of 32. In row 1, column 4 has nothing above it or to
    // its right, so it can be climbed. Column 2 has rock above it, and column 3 has rock on both
    // sides.
    replace_room(map_test, R"(size 192 96
        grid R=ground_rock v=wall_cave {
        .vR...
        .vRRR.
        RRRRRR
        })");
    go_to(map_test);
    step();
    const auto climbable = [](int column, int row) {
        return at_point<obj_climb_solid>(Vec2{column + 0.5, row + 0.5} * cell_size) != nullptr;
    };
    EXPECT_TRUE(climbable(4, 1));
    EXPECT_FALSE(climbable(2, 1)) << "under other ground";
    EXPECT_FALSE(climbable(3, 1)) << "inside a floor";
    // Column 5 of the bottom row is open above, but its right-hand neighbour would lie outside the
    // room, and that side has to count as more ground.
    EXPECT_FALSE(climbable(5, 2)) << "the floor goes on beyond the room";
    EXPECT_FALSE(solid_at({48, 48})) << "a back wall";
    EXPECT_EQ(drawn(spr_wall_cave).size(), 2);
}

TEST_F(MapRoom, EveryKindOfFixtureAndSceneryStandsInSomeMapAndNoDeviceInAny) {
    std::set<std::string> placed;
    for (const RoomId map : builtin_maps) {
        start(map);
        for (const Entity& entity : each<Entity>()) placed.emplace(entity.type_name());
    }
    // Cash and power-ups are dropped in play; the devices come out of the inventory; the lamp-shadow surface
    // is made by nothing.
    const std::set<std::string> never_placed{"obj_money",        "obj_pickup_powerup", "obj_turret",
                                             "obj_robot",        "obj_barricade",      "obj_landmine",
                                             "obj_light_surface"};
    // Starting from a definition that holds just the rooms keeps the loop below to the types that
    // set_up_world registers.
    GameDefinition world{.rooms = define_game().rooms};
    set_up_world(world);
    for (const auto& [type, _] : world.types) {
        // The list is checked both ways: a type on it that turns up in a map fails the test too,
        // so it can't go stale unnoticed.
        if (never_placed.contains(type))
            EXPECT_FALSE(placed.contains(type)) << type;
        else
            EXPECT_TRUE(placed.contains(type)) << type;
    }
    EXPECT_TRUE(placed.contains("obj_manual_background"));
}

TEST_F(MapRoom, TwoPlayersHoldingTheCavernsMarksBringUpThePictureBetweenThem) {
    start(map_arise);
    set_invulnerable(true);
    destroy_all<obj_zombie_spawn>();
    // The mark nearest the room's corner and the one furthest from that mark give two different
    // ends, whatever order the marks were created in.
    const obj_arise_easter& left = *nearest<obj_arise_easter>({0, 0});
    const obj_arise_easter& right = *furthest<obj_arise_easter>(left.position());
    create<RecordingHost>();
    auto& partner = create<obj_ghost_player>(right.x, right.y);
    partner.my_id = 2;
    partner.name = roster()[2].name = "Ann";
    obj_player& player = *find<obj_player>();
    // Both figures are put back on their marks before each step, so gravity and knocks can't carry
    // them off during the twelve seconds.
    for (int frame = 0; frame < 12 * room().speed; ++frame) {
        player.move_to(left.position());
        partner.move_to(right.position());
        step();
    }
    std::set<int> layers;
    // The loop variable hides the function drawn() only inside the body; the range is still the
    // function's result.
    for (const DrawnSprite& drawn : drawn(spr_arise_easter)) {
        if (drawn.frame == 0) continue;
        layers.insert(drawn.frame);
        EXPECT_TRUE(view().box().contains(drawn.position)) << "out of sight of the marks";
        EXPECT_FALSE(solid_at(drawn.position)) << "inside the rock";
    }
    EXPECT_EQ(layers, (std::set<int>{1, 2, 3}));
}

TEST(MapFile, AMistakeIsReportedWithItsLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"grid R=ground_rock {\nRx\n}", ":2: 'x' is not in the legend"},
        {"grid R=ground_rock {\nRRR\n}", ":2: row 0 needs 2 cells"},
        {"grid R=player_stand {\nRR\n}", ":2: no tile set is named 'player_stand'"},
        {"decor 32 hammock:10", ":2: no decoration is named 'hammock'"},
        {"decor 32 bed:10:flop", ":2: 'bed:10:flop' is neither"},
    };
    for (const auto& [lines, complaint] : mistakes) {
        TestGame game;
        game.replace_room(map_test, std::string("size 64 32\n") + lines);
        // Only go_to() is inside the lambda, so the complaint has to come when the room is
        // entered, not when its text is replaced.
        EXPECT_THAT([&] { game.go_to(map_test); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace vyx
