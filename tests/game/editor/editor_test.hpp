/*
 * Plays the map editor as someone at the mouse and keyboard would, so that a test reads as a list
 * of actions. MapMaker builds its longer actions from the clicks and frames of TestGame, and its
 * dialog helpers wait for their text before they act. A few helpers skip the screens and set files
 * or globals directly, to prepare a library or a login. EditorTest has the editor open before a
 * test's body begins.
 */
#pragma once

#include "game/core/dialog.hpp"
#include "game/editor/edited_map.hpp"
#include "game/editor/editor_state.hpp"
#include "game/editor/map_library.hpp"
#include "game/editor/pieces.hpp"
#include "support/game_test.hpp"

namespace vyx {

/// A floor along row 38, in sight when the editor opens, and the three spawns that a map needs.
inline MapFile playable_map() {
    MapFile map{.themes = MapThemes{2, 3}, .description = "A floor"};
    // Cells lie row after row, so row 38 starts at 38 * map_columns, and one fill of map_columns
    // cells paints it from edge to edge.
    std::fill_n(map.blocks.codes.begin() + 38 * map_columns, map_columns, 1);
    map.objects = {{object_kind::player_spawn, {480, 1184}, 0, 1},
                   {object_kind::bot_spawn, {400, 1184}, 0, 2},
                   {object_kind::main_spawn, {96, 1168}, 0, 3}};
    return map;
}

inline std::string png_of_size(int width, int height) {
    return encode_png(Image::blank(width, height));
}

/// Someone at work in the editor.
class MapMaker : public TestGame {
public:
    void open_editor() {
        go_to(room_editor);
        step();
    }

    // A frame passes after the press, the move and the release, so that the editor meets them one
    // at a time.
    void drag(Vec2 from, Vec2 to, MouseButton button = MouseButton::left) {
        move_mouse(from);
        set_button(button, true);
        step();
        move_mouse(to);
        step();
        set_button(button, false);
        step();
    }
    void erase(Vec2 at) { drag(at, at, MouseButton::right); }

    // Frames count from 0 but the chosen object from 1, so frame 0 is picked as 1.
    void place(PieceKind object, Vec2 at) {
        editor().activated_tool = Tool::objects;
        editor().current_object_category = object.category;
        editor().current_object = object.frame + 1;
        click(at);
    }

    void shift(Key arrow) {
        move_mouse_on_surface({640, 400});
        set_key(Key::shift, true);
        tap(arrow);
        set_key(Key::shift, false);
    }

    // Each waits for a dialog with that text, and answers it.
    void agree(std::string_view question) { answer(question, {520, 450}); }
    void decline(std::string_view question) { answer(question, {760, 450}); }
    void dismiss(std::string_view notice) { answer(notice, {640, 490}); }
    void enter(std::string_view prompt, std::string_view text) {
        wait_for(prompt);
        typed_text() = text;
        tap(Key::enter);
    }

    void file_button(std::string_view label) {
        click("FILE");
        click(label);
    }

    /// Frames the picture and gives the name, for one of the FILE page's three buttons that ask for them.
    void write_as(std::string_view button, std::string_view name) {
        file_button(button);
        click(view().centre());
        enter("Level name", name);
        step(2);
    }

    /// Puts a saved map into the library.
    void keep(const std::string& name, const MapFile& map = playable_map()) {
        // The editable map and its preview are enough for the FILE page; the playable map and icon
        // of an export stay absent.
        files().write(map_path(name, map_part::editable), serialise_map(map));
        files().write(map_path(name, map_part::preview), png_of_size(48, 32));
        list_map(name);
    }

    void load(std::string_view name) {
        file_button(name);
        click("Load map");
        agree("Do you want to load");
        step(5);
    }

    void log_in(std::string_view name = "ann") {
        global().network_on = global().online_status = true;
        global().rank_name = name;
        global().player_id = "secret1";
    }

    void open_community() {
        click("WORKSHOP");
        decline("go to Steam's Workshop");
    }

    void wait_for(std::string_view text) {
        // Throwing ends the test even from inside a helper, and the message lists what was on the
        // screen instead.
        if (!step_until([&] { return shows(text); }))
            throw PlayError(
                fmt::format("'{}' never showed among: {}", text, testing::PrintToString(texts())));
    }

private:
    // The pixel is counted within the view, so to_room() turns it into the room position that
    // click() takes.
    void answer(std::string_view text, Vec2 pixel) {
        wait_for(text);
        step(3);
        click(view().to_room(pixel));
        step();
    }
};

class EditorTest : public testing::Test, public MapMaker {
    void SetUp() override { open_editor(); }
};

}  // namespace vyx
