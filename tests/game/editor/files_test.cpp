/*
 * Checks what the editor's FILE page does to the files and to the map being edited. The tests
 * save, export, load, search and delete through the buttons, then compare the files, the library's
 * list and the editor's state. Failures are provoked by putting a file or folder in the way, or by
 * removing a map after it was chosen, and must leave both the map and the project name as they
 * were.
 */
#include "editor_test.hpp"
#include "game/editor/map_saving.hpp"

namespace vyx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(EditorTest, ASavedMapLoadsBackWhole) {
    edit_map(playable_map());
    obj_decorations::place({{2, 5}, {600, 1000}});
    // The serialised text stands for the whole map, so that one comparison later covers its
    // blocks, decorations and objects.
    const std::string drawn = serialise_map(edited_map());
    write_as("Save map", "My Den 2");
    EXPECT_THAT(files().list("levels"), ElementsAre("My Den 2.png", "My Den 2.zmap", "My Den 2.zpic"));
    EXPECT_EQ(decode_map_picture(read_map_picture("My Den 2", map_part::preview))->width, 480);

    file_button("New map");
    agree("All unsaved editing will be lost!");
    EXPECT_EQ(editor().project_name, "New project");
    // Without this check the load below could pass on a map that had never been cleared.
    EXPECT_NE(serialise_map(edited_map()), drawn);
    load("My Den 2");
    EXPECT_EQ(serialise_map(edited_map()), drawn);
    EXPECT_EQ(editor().project_name, "My Den 2");
    EXPECT_EQ(editor().activated_tool, Tool::wall);
}

TEST_F(EditorTest, AnExportAsksBeforeItOverwrites) {
    // The kept map is empty, so an overwrite would show as objects in its file.
    keep("Den", {});
    edit_map(playable_map());
    write_as("Export map", "Den");
    // Escape must not count as an answer: the question is still there to be declined.
    tap(Key::escape);
    decline(overwrite_question);
    EXPECT_THAT(read_map("levels/Den.zmap")->objects, IsEmpty());
    EXPECT_EQ(editor().project_name, "New Project");

    write_as("Export map", "Den");
    agree(overwrite_question);
    step(2);
    EXPECT_EQ(file("levels/Den.zmap"), serialise_map(playable_map()));
    EXPECT_EQ(file("levels/Den.rtpzmap"), file("levels/Den.zmap"));
    EXPECT_EQ(decode_map_picture(read_map_picture("Den", map_part::icon))->height, 151);
    // Exporting over a listed name must not list it twice.
    EXPECT_THAT(listed_maps(), ElementsAre("Den"));
}

TEST_F(EditorTest, BadNamesWriteNothing) {
    edit_map(playable_map());
    const std::string too_long(21, 'a');
    const std::array<std::string_view, 3> cases[] = {
        {"Save map", too_long, "must be 0<20"},       {"Export map", too_long, "must be under 20"},
        {"Export map", "", "must be 0<20"},           {"Export map", "  ", "must be 0<20"},
        {"Save map", "../den", "special characters"},
    };
    // A refused name ends the attempt, so each round presses the button and frames the picture
    // afresh. The name of 21 letters is over the limit, and one of two spaces counts as empty.
    for (const auto& [button, name, message] : cases) {
        write_as(button, name);
        dismiss(message);
    }
    EXPECT_FALSE(files().exists("levels"));
    EXPECT_FALSE(exists<MapSaver>());
}

TEST_F(EditorTest, AFailedSaveSaysSoAndListsNothing) {
    // A file called "levels" keeps the folder from being made, so nothing can be written below it.
    ASSERT_TRUE(files().save("levels", "a file in the folder's place"));
    write_as("Save map", "Den");
    dismiss("Unable to save the map!");
    EXPECT_EQ(editor().project_name, "New Project");
    EXPECT_THAT(listed_maps(), IsEmpty());
}

TEST_F(EditorTest, ATestPlayThatCannotBeWrittenStaysInTheEditor) {
    ASSERT_TRUE(files().save("temp_map.zmap/file", "a folder in the map's place"));
    edit_map(playable_map());
    file_button("Test map");
    dismiss("Unable to save the map!");
    // The three spawns are still there, so the editor was neither left nor cleared.
    EXPECT_EQ(count_of<obj_objects>(), 3);
}

TEST_F(EditorTest, NoPageOpensOverAPictureThatIsBeingFramed) {
    file_button("Save map");
    for (int press = 0; press < 4; ++press) tap(key_for('E'));
    EXPECT_FALSE(shows("TODO-LIST"));
}

TEST_F(EditorTest, OversizedMapsAndPicturesAreNotRead) {
    // The padding is nothing but line ends, and it fills the limit by itself, so the map's own
    // text takes the file over it. The picture below has just 513 pixels, so it is refused for its
    // side and not its area.
    files().write("levels/Huge.zmap", serialise_map(playable_map()) + std::string(max_map_bytes, '\n'));
    EXPECT_FALSE(read_map("levels/Huge.zmap"));
    EXPECT_FALSE(decode_map_picture(png_of_size(513, 1)));
}

TEST_F(EditorTest, AFailedLoadChangesNothing) {
    keep("Den");
    edit_map(playable_map());
    file_button("Den");
    // The file goes after the map was chosen, so the library still offers it and the failure comes
    // while loading.
    files().remove("levels/Den.zmap");
    click("Load map");
    agree("Do you want to load Den ?");
    dismiss("Unable to load the map!");
    EXPECT_EQ(editor().project_name, "New Project");
    EXPECT_EQ(count_of<obj_objects>(), 3);
}

TEST_F(EditorTest, LoadingKeepsWhatWasShiftedIntoTheMarginButNoSecondSpawn) {
    MapFile map = playable_map();
    map.objects.push_back({object_kind::door, {216, 1000}, 0, 4});
    map.objects.push_back({object_kind::fridge, {200, 900}, 0, 5});
    // The second player spawn goes in last, so that pop_back() below leaves the very list that
    // loading should keep.
    map.objects.push_back({object_kind::player_spawn, {900, 900}, 0, 6});
    keep("Den", map);
    load("Den");
    map.objects.pop_back();
    EXPECT_EQ(edited_map().objects, map.objects);
    // A plain playable_map() can be test played, so it is the door and fridge near the left edge
    // that stop this one.
    file_button("Test map");
    dismiss("This map is not ready for action!");
    EXPECT_TRUE(shows("[ERROR!] Something is creating errors!"));
}

TEST_F(EditorTest, TheFilePageScrollsSearchesAndDeletes) {
    for (int number = 1; number <= 11; ++number) keep(fmt::format("Map {:02}", number));
    // Map 02 loses its preview and must vanish from the page. The map outside has both its files,
    // so it can be left out for its name alone.
    files().remove("levels/Map 02.png");
    files().write("outside.zmap", "");
    files().write("outside.png", "");
    list_map("../outside");

    file_button("Map 01");
    EXPECT_FALSE(shows("Map 02") || shows("Map 11"));
    turn_wheel(-9);
    step(12);
    EXPECT_FALSE(shows("outside"));
    EXPECT_NEAR(find_text("Map 11")->area.centre().y, 240 + 61, 2);
    // Map 01 was chosen before the wheel turned, and the scrolling has dropped that choice.
    click("Load map");
    dismiss("No level selected!");

    click("Search...");
    // The search finds text inside a name: "p 03" fits Map 03 and no other.
    enter("Search for:", "p 03");
    step(12);
    EXPECT_FALSE(shows("Map 01"));
    click(view().origin() + Vec2{228, 180});
    agree("Are you sure you want to delete Map 03?");
    EXPECT_FALSE(shows("Map 03") || map_has("Map 03", map_part::editable) ||
                 map_has("Map 03", map_part::preview));
}

}  // namespace
}  // namespace vyx
