/*
 * Checks that a map plays as it was drawn, and that custom maps can be reached and left.
 * CustomPlay either writes the temporary map file and starts the play room at once, or puts
 * exported maps into the library for the map menu to offer. The tests then compare the world with
 * the map's cells and objects, follow bots and zombies over steps, and see that a test play brings
 * its project back.
 */
#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "editor_test.hpp"
#include "game/allies/bot.hpp"
#include "game/editor/custom_maps.hpp"
#include "game/menus/select_map.hpp"
#include "game/player/player.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/rounds/zombie.hpp"
#include "game/world/blocks.hpp"
#include "game/world/door.hpp"
#include "game/world/fridge.hpp"
#include "game/world/scenery.hpp"

namespace vyx {
namespace {

using namespace object_kind;
using testing::ElementsAre;

class CustomPlay : public testing::Test, public MapMaker {
protected:
    // Takes the editor's place: the play room finds its map in temp_map_file, so the file must be
    // written before the room starts.
    void play(const MapFile& map) {
        write_file(temp_map_file, serialise_map(map));
        start(room_editor_play, GameMode::challenge);
        step(3);
    }

    // The icon may be any bytes, so that a test can give a map a picture that doesn't decode.
    void export_by_hand(const std::string& name, std::string_view icon) {
        files().write(map_path(name, map_part::playable), serialise_map(playable_map()));
        files().write(map_path(name, map_part::icon), std::string(icon));
        list_map(name);
    }
};

TEST_F(CustomPlay, BuildsTheMapAsItWasDrawn) {
    MapFile map = playable_map();
    map.themes = {5, 5};
    // Column 40 gets a ground block on the floor and a wall block on top of that, so one column
    // shows how both kinds are built.
    map.blocks.codes[37 * map_columns + 40] = 2;
    map.blocks.codes[36 * map_columns + 40] = 105;
    // Both secondary spawns carry 7, the number of the green door. That number is the door's last
    // field and not its place in the list, where it comes sixth.
    map.objects.insert(map.objects.end(), {{secondary_spawn, {2003, 1168}, 7, 4},
                                           {secondary_spawn, {2203, 1168}, 7, 5},
                                           {green_door, {1024, 1168}, 0, 7},
                                           {fridge, {800, 1168}, 0, 8},
                                           {player_spawn, {900, 900}, 0, 9}});
    play(map);
    // The room was started in challenge mode, but a custom map is not played as a challenge.
    EXPECT_FALSE(in_challenge() || exists<obj_editor_play>());
    EXPECT_TRUE(sound_playing(snd_area_theme));
    EXPECT_EQ(find<obj_manual_background>()->background, spr_backdrop_hospital);

    // Row 38 begins at 1184, one block higher than 38 * 32, as rows are shifted up by one block in
    // the room.
    constexpr double floor_top = 38 * 32 - 32;
    step(60);
    EXPECT_EQ(count_of<obj_player>(), 1);
    EXPECT_NEAR(find<obj_player>()->box().bottom, floor_top, 1);
    EXPECT_EQ(find<obj_door>()->box().bottom, floor_top);
    EXPECT_EQ(find<obj_fridge>()->box().bottom, floor_top);
    EXPECT_EQ(find<obj_door>()->mycolor, Colour::green);
    // The spawn drawn at 2003, 1168 stands at 2000, 1152. The door holds this one alone, though
    // the spawn at 2203 carries its number too.
    EXPECT_THAT(find<obj_door>()->spawns, ElementsAre(Vec2{2000, 1152}));

    // Half a block above the floor is 1168, the middle of row 37. The block there can be climbed,
    // the floor under it is plain solid, the wall at 1136 stops nobody, and the air block is at
    // 1104.
    const Vec2 step_block{40 * 32, floor_top - 16};
    EXPECT_TRUE(at_point<obj_climb_solid>(step_block));
    EXPECT_TRUE(at_point<obj_solid>(step_block + Vec2{0, 32}));
    EXPECT_FALSE(solid_at(step_block - Vec2{0, 32}) || at_point<obj_air_block>(step_block - Vec2{0, 32}));
    EXPECT_TRUE(at_point<obj_air_block>(step_block - Vec2{0, 64}));
    EXPECT_TRUE(path_grid()->blocked({1000, floor_top + 16}));
}

TEST_F(CustomPlay, EveryPieceStandsAgainstTheGroundAsItDidInTheEditor) {
    std::vector<MapFile> maps;
    // One map for each piece, so that the piece looked for can't be mistaken for another.
    // emplace_back() returns the new map, which is then filled in place.
    for (int category = 1; category <= std::ssize(decoration_categories); ++category)
        maps.emplace_back(playable_map()).decorations = {{{category, 1}, {608, 1152}}};
    for (int category = 2; category <= std::ssize(object_categories); ++category) {
        for (int frame = 0; frame < object_categories[category - 1].items; ++frame)
            maps.emplace_back(playable_map()).objects.push_back({{category, frame}, {608, 1152}, 0, 4});
    }

    for (MapFile& map : maps) {
        open_editor();
        const SpriteId piece = map.decorations.empty() ? object_picture(map.objects.back().kind).sprite
                                                       : decoration_picture(map.decorations[0].kind).sprite;
        SCOPED_TRACE(sprite_info(piece).name);
        // The floor is of set 1, so this block alone is drawn from set 2. It serves as a landmark:
        // distances from it can be compared between the editor and the game, wherever either puts
        // the map.
        map.blocks.codes[34 * map_columns + 16] = 2;
        const auto from_the_lone_block = [&] {
            return drawn(piece).at(0).position - drawn(tile_set(2)).at(0).position;
        };
        edit_map(map);
        step();
        const Vec2 as_drawn = from_the_lone_block();
        play(map);
        step(30);
        EXPECT_LE(distance_between(from_the_lone_block(), as_drawn), 4);  // The key bobs.
    }
}

TEST_F(CustomPlay, ZombiesClimbInFromTheRightAndBotsFollowThePlayerOverSteps) {
    MapFile map = playable_map();
    // Columns 88 and 89, near x 2816, stand between the bot at 2500 and the player at 3200.
    // Columns 110 and 111, near 3520, stand between the player and the zombies' spawn at the right
    // edge.
    map.objects = {{player_spawn, {3200, 1184}, 0, 1},
                   {bot_spawn, {2500, 1184}, 0, 2},
                   {main_spawn, {map_width - 96, 1168}, 0, 3}};
    for (const int column : {88, 89, 110, 111}) map.blocks.codes[37 * map_columns + column] = 1;
    write_file(temp_map_file, serialise_map(map));
    start(room_editor_play, GameMode::carnage, 1);
    // The player stands still until a zombie is within 32, and has to live that long.
    set_invulnerable(true);
    step(3);
    const obj_player& player = *find<obj_player>();
    EXPECT_TRUE(step_until([&] { return player.distance_to_any<obj_bot>() < 200; }));
    // With the bots gone, they can't keep the zombies from reaching the player.
    destroy_all<obj_bot>();
    EXPECT_TRUE(step_until([&] { return player.distance_to_any<obj_zombie>() < 32; }));
}

TEST_F(CustomPlay, AMapWithoutItsSpawnsGivesAMessageAndLeaves) {
    MapFile map = playable_map();
    // The main spawn is the last object of playable_map(), so this takes away just that one.
    map.objects.pop_back();
    play(map);
    dismiss("Unable to load the map!");
    EXPECT_TRUE(step_until([] { return in_room(room_loading); }, 3));
}

TEST_F(CustomPlay, ATestPlayReturnsToTheSameProject) {
    open_editor();
    edit_map(playable_map());
    editor().project_name = "Den";
    file_button("Test map");
    step(10);
    ASSERT_TRUE(exists<obj_player>());
    leave_game();
    step(10);
    // The project has to survive the trip through the play room and back, while the temporary file
    // it travelled in is removed.
    EXPECT_EQ(serialise_map(edited_map()), serialise_map(playable_map()));
    EXPECT_EQ(editor().project_name, "Den");
    EXPECT_FALSE(files().exists(temp_map_file));
}

TEST_F(CustomPlay, TheCarouselOffersExportedMapsToTheMouse) {
    go_to(room_select_map);
    step(60);
    click("CUSTOM MAPS");
    dismiss("You don't have any custom maps to play!");

    export_by_hand("A", "no picture");
    // B was saved but never exported, so the carousel must pass from A straight to C.
    keep("B");
    export_by_hand("C", png_of_size(20, 20));
    global().botti = global().found_bots = 2;
    go_to(room_select_map);
    step(60);
    click("CUSTOM MAPS");
    step(10);
    auto& carousel = *find<obj_select_map>();
    EXPECT_EQ(carousel.mapname, "A");
    // The icon of A is not a picture, so the placeholder is drawn where its picture would be.
    EXPECT_EQ(drawn(spr_no_image_level).back().position, carousel.position());
    carousel.turn_soon(1);
    step(3);
    EXPECT_EQ(carousel.mapname, "C");
    click(carousel.position());
    ASSERT_TRUE(step_until([] { return exists<obj_player>(); }));
    step(3);
    // The map has a single bot spawn, yet both bots that the player has found come along.
    EXPECT_EQ(count_of<obj_bot>(), 2);
}

TEST_F(CustomPlay, ThePadTurnsTheTabsAndAChallengeHasNone) {
    finish_startup();
    export_by_hand("A", "");
    use_gamepad();
    go_to(room_select_map);
    step(60);
    tap(0, PadButton::up);
    // Two turns to the left: the first reaches the custom maps, the second comes back round to the
    // game's own.
    for (const std::string_view name : {"A", "ABANDONED HOSPITAL"}) {
        tap(0, PadButton::left);
        step(10);
        EXPECT_EQ(find<obj_select_map>()->mapname, name);
    }
    global().gamemode = GameMode::challenge;
    go_to(room_select_map);
    EXPECT_FALSE(exists<obj_select_map_settings>());
}

}  // namespace
}  // namespace vyx
