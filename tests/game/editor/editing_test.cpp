#include "assets/sounds.hpp"
#include "editor_test.hpp"

namespace vyx {
namespace {

using namespace object_kind;
using testing::ElementsAre;

Vec2 cell(int column, int row) {
    return Cell{column, row}.centre();
}

/// The codes of five cells of a row, from column 10.
std::vector<int> codes_in(int row) {
    std::vector<int> codes;
    for (int column = 10; column < 15; ++column) codes.push_back(editor().blocks.code_at({column, row}));
    return codes;
}

// Code 0 stands for an empty cell, so this counts whatever was placed, ground and walls alike.
int block_count() {
    return std::ranges::count_if(edited_map().blocks.codes, [](int code) { return code != 0; });
}

// The button goes down at column 12, row 30 and is not released before the `drag`, so that corner
// holds throughout. The rectangle reached in between leaves nothing behind; the last one spans
// columns 10 to 12 and rows 30 to 32, which makes 9 blocks.
TEST_F(EditorTest, ADragFillsItsLastRectangleAndShapesIt) {
    move_mouse(cell(12, 30));
    set_button(MouseButton::left, true);
    step();
    move_mouse(cell(20, 27));
    step();
    EXPECT_EQ(block_count(), 0);
    drag(cell(10, 32), cell(10, 32));
    EXPECT_EQ(block_count(), 9);
    std::vector<int> frames;
    CellRange{{10, 30}, {12, 32}}.for_each([&](Cell at) { frames.push_back(editor().blocks.frame_at(at)); });
    EXPECT_THAT(frames, ElementsAre(4, 5, 6, 8, 9, 10, 12, 13, 14));

    erase(cell(11, 30));
    // With its upper neighbour erased, the middle block takes frame 5, the one the middle of the
    // top row had before. Erasing thus has to update the cells around it as well.
    EXPECT_EQ(editor().blocks.frame_at({11, 31}), 5);
}

// Ground has the low codes here and walls those from 101 on. A wall dragged over ground leaves it
// standing, while ground replaces a wall.
TEST_F(EditorTest, GroundWinsOverWallsAndEachToolErasesItsOwn) {
    drag(cell(11, 30), cell(11, 30));
    tap(key_for('E'));
    tap(Key::right);
    drag(cell(10, 30), cell(14, 30));
    EXPECT_THAT(codes_in(30), ElementsAre(102, 1, 102, 102, 102));

    tap(key_for('Q'));
    turn_wheel(2);
    drag(cell(11, 30), cell(12, 30));
    EXPECT_THAT(codes_in(30), ElementsAre(102, 3, 3, 102, 102));

    click("WALL");
    EXPECT_EQ(editor().blocks.frame_at({13, 30}), 0);
    // The right button erases with the wall tool over columns 10 to 13. The two ground blocks in
    // between stay, and column 14 lies outside the drag.
    drag(cell(13, 31), cell(10, 29), MouseButton::right);
    EXPECT_THAT(codes_in(30), ElementsAre(0, 3, 3, 0, 102));
}

TEST_F(EditorTest, PressesOnTheToolBarOrUnderADialogNeverReachTheMap) {
    editor().zoom = 20;
    step();
    click("GROUND");
    click("DECORATIONS");
    click("Mall");
    move_mouse_on_surface({640 + 96 + 64, 48});
    tap(MouseButton::left);
    EXPECT_EQ(editor().decoration(), (PieceKind{3, 2}));
    // Nor is anything offered there, as it would be on the map.
    const auto offered_on_map = [this] {
        // Counts the chosen picture in view 0, the map. The same picture on the tool bar is drawn
        // in another view and must not be counted.
        return std::ranges::count(drawn(decoration_picture(editor().decoration()).sprite), 0,
                                  &DrawnSprite::view);
    };
    EXPECT_EQ(offered_on_map(), 0);
    move_mouse_on_surface({640, 400});
    step();
    EXPECT_EQ(offered_on_map(), 2);

    tap(Key::escape);
    decline("exit editor?");
    EXPECT_FALSE(dialog_open());
    // After all the presses on the bar and the answer to the dialog, the map must still be empty.
    EXPECT_EQ(block_count() + count_of<obj_editor_parent>(), 0);
}

TEST_F(EditorTest, TheViewZoomsAndScrollsWithinTheMap) {
    for (int press = 0; press < 3; ++press) tap(Key::up);
    EXPECT_EQ(view().width, 1024);
    for (int press = 0; press < 14; ++press) tap(Key::down);
    EXPECT_EQ(view().width, 2560);
    // Both keys are held far longer than the way takes, so the view has to stop by itself. It ends
    // with its right side at 1280 + 2560 = 3840 and its top at 128.
    for (const char letter : {'D', 'W'}) set_key(key_for(letter), true);
    step(200);
    EXPECT_EQ(view().box(), (Box{1280, 128, 3840, 1568}));
    EXPECT_THAT(window().caption, testing::StartsWith("New Project | VYX Level Editor V: 0.2 | FPS: "));
}

// One shift moves everything by 32, which takes the decoration from 8 to -24. A column of blocks
// no longer counts as part of the map, but it is remembered: three shifts left and three right
// give the same file again.
TEST_F(EditorTest, AShiftLosesNothingThatLeavesTheMap) {
    edit_map(playable_map());
    obj_decorations::place({{1, 0}, {8, 8}});
    const std::string before = serialise_map(edited_map());
    shift(Key::left);
    EXPECT_EQ(block_count(), map_columns - 1);
    EXPECT_EQ(find<obj_decorations>()->x, -24);
    EXPECT_EQ(todo_string(), "");
    // On the map's edge the main spawn could not be kept by a file, and the map is not ready.
    shift(Key::left);
    shift(Key::left);
    EXPECT_EQ(todo_string(), "[ERROR!] Something is creating errors!");
    for (int shifts = 0; shifts < 3; ++shifts) shift(Key::right);
    EXPECT_EQ(serialise_map(edited_map()), before);
}

// The clicks build on one another, so their order matters. The door at {240, 908} is refused
// because the player_spawn accepted just before is 8 away on both axes, while 32 to its right
// there is room.
TEST_F(EditorTest, ObjectsKeepToTheirPlacementRules) {
    const struct {
        PieceKind kind;
        Vec2 at;
        bool kept;
    } clicks[] = {
        {player_spawn, {224, 900}, false}, {player_spawn, {232, 900}, true},
        {player_spawn, {600, 900}, false}, {door, {240, 908}, false},
        {door, {264, 900}, true},          {main_spawn, {240, 1100}, false},
        {main_spawn, {0, 1100}, false},    {main_spawn, {232, 1100}, true},
    };
    for (const auto& [kind, at, kept] : clicks) {
        const int before = count_of<obj_objects>();
        place(kind, at);
        // `kept` is compared as a number: an accepted click adds exactly one object, a refused one
        // none.
        EXPECT_EQ(count_of<obj_objects>() - before, kept) << at.x << ", " << at.y;
    }
    // The # separates the entries of the list.
    EXPECT_EQ(todo_string(), "- Add bot spawn#[ERROR!] Something is creating errors!");

    click("WALL");
    // The rectangle covers both the player_spawn and the door. Walls leave the two in place;
    // ground removes the player_spawn but not the door.
    drag(cell(5, 26), cell(10, 30));
    EXPECT_TRUE(is_placed(player_spawn));
    click("GROUND");
    drag(cell(5, 26), cell(10, 30));
    EXPECT_FALSE(is_placed(player_spawn));
    EXPECT_TRUE(is_placed(door));
}

TEST_F(EditorTest, ASpawnOutOfSightIsLinkedAgainWhenItsDoorIsErased) {
    MapFile map = playable_map();
    // The last two numbers are the id the object is linked to and its own id. This spawn starts
    // out linked to 6, the green door, and lies far from where the view is.
    map.objects.push_back({secondary_spawn, {3000, 400}, 6, 4});
    map.objects.push_back({door, {1000, 1000}, 0, 5});
    map.objects.push_back({green_door, {600, 1000}, 0, 6});
    edit_map(map);
    click("OBJECTS");
    EXPECT_EQ(edited_map().objects[3].linked_to_id, 6);

    // Erasing the linked door moves the link to the one that remains, id 5. When that is gone too,
    // there is nothing left to link to and the map counts as faulty.
    erase({600, 1000});
    EXPECT_EQ(edited_map().objects[3].linked_to_id, 5);
    EXPECT_EQ(todo_string(), "");
    erase({1000, 1000});
    EXPECT_EQ(todo_string(), "[ERROR!] Something is creating errors!");
}

// Positions snap to multiples of 8, so 500 and 498 both become 496 and the second click replaces
// the first. Another kind may share the spot. The click at x = 0 places nothing, which leaves
// three.
TEST_F(EditorTest, ADecorationReplacesOnlyItsTwin) {
    click("DECORATIONS");
    click(Vec2{500, 1000});
    click(Vec2{498, 1001});
    turn_wheel(1);
    click(Vec2{500, 1000});
    click(Vec2{700, 1000});
    click(Vec2{0, 1000});
    EXPECT_EQ(count_of<obj_decorations>(), 3);
    erase({700, 1000});
    EXPECT_THAT(edited_map().decorations,
                ElementsAre(DecorationEntry{{1, 0}, {496, 1000}}, DecorationEntry{{1, 1}, {496, 1000}}));
}

TEST_F(EditorTest, TheSettingsPagePreviewsMusicAndTakesADescription) {
    click("MAP SETTINGS");
    const Vec2 red_snow_music = view().origin() + Vec2{380, 252};
    // The button switches the preview on and off: the second click stops the music and the third
    // starts it again.
    for (const bool playing : {true, false, true}) {
        click(red_snow_music);
        EXPECT_EQ(sound_playing(snd_music2), playing);
    }
    click("Arise");
    EXPECT_EQ(editor().themes, (MapThemes{2, 4}));

    // Confirming an empty text keeps the description that was there.
    for (const std::string_view typed : {"Dark and damp", ""}) {
        click(editor().description);
        enter("Level description (Must", typed);
        EXPECT_EQ(editor().description, "Dark and damp");
    }
    click("GROUND");
    // Leaving the page has to stop the preview, which would otherwise play on while the map is
    // edited. The clicks on the page must not have placed blocks either.
    EXPECT_FALSE(sound_playing(snd_music2));
    EXPECT_EQ(block_count(), 0);
}

}  // namespace
}  // namespace vyx
