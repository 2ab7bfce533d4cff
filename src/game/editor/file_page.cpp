/*
 * Fills the map browser with the saved maps and gives it buttons for making, loading, saving,
 * exporting, sharing and testing a map. Starting anew, loading and deleting first set a question,
 * which on_step() repeats until it is answered and then carries out. The other actions start at
 * once, some of them after checks that queue a notice when they fail. The base class handles the
 * grid, the search and the closing of the page.
 */
#include "game/editor/file_page.hpp"

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/editor/edited_map.hpp"
#include "game/editor/map_library.hpp"
#include "game/editor/map_saving.hpp"

namespace vyx {
namespace {

// The cross that deletes a map, from the centre of its picture.
constexpr Vec2 cross_centre{100, -60};
constexpr Vec2 cross_corner{90, -48};  ///< A click above and to the right of this is on it.

struct Button {
    Shortcut action;
    std::string_view label;
};

/// Those below the search.
constexpr std::array<Button, 6> buttons{{
    {Shortcut::new_map, "New map"},
    {Shortcut::load, "Load map"},
    {Shortcut::save, "Save map"},
    {Shortcut::export_map, "Export map"},
    {Shortcut::share, "Share map"},
    {Shortcut::test, "Test map"},
}};

/// Whether the to-do list is empty. If not, the player is shown it.
bool require_ready_map() {
    // A failed check also switches to the settings tool, and a browser closes once the active tool
    // is no longer its own.
    if (todo_string().empty()) return true;
    tell("This map is not ready for action! Please see the todo-list");
    editor().activated_tool = Tool::map_settings;
    return false;
}

void export_map() {
    if (require_ready_map()) start_exporting(false);
}

void share_map() {
    if (!global().steam_api) return tell("Couldn't connect to Steam!");
    if (!require_ready_map()) return;
    // Set before the login check, so the page closes even if the player turns out not to be logged
    // in.
    editor().activated_tool = Tool::ground;
    if (require_login()) start_exporting(true);
}

void test_map() {
    if (!require_ready_map()) return;
    // The working copy is all that the editor will have when it comes back.
    if (!scr_editor_save_testmap()) return tell(unable_to_save);
    // Set only once the working copy is written; if that fails, the editor stays open with the map
    // untouched.
    global().edit_mode = true;
    go_to_room(room_editor_play);
}

}  // namespace

void obj_editor_load::on_create() {
    // Must come first: it settles my_tool, by which fetch_picture() chooses its source.
    MapBrowser::on_create();
    list_saved_maps();
}

void obj_editor_load::list_saved_maps() {
    std::vector<Entry> saved;
    for (const std::string& name : listed_maps()) {
        // A map needs both its editable part and its preview to be listed.
        if (map_has(name, map_part::editable) && map_has(name, map_part::preview))
            saved.push_back({.name = name});
    }
    set_entries(std::move(saved));
}

void obj_editor_load::fetch_picture(Entry& entry) {
    if (my_tool == Tool::workshop) return MapBrowser::fetch_picture(entry);
    // Only the encoded bytes are stored here; the browser decodes them later, one picture at a
    // time.
    entry.arrived = read_map_picture(entry.name, map_part::preview);
}

int obj_editor_load::button_count() const {
    // The extra one is the search, which is button 0 and belongs to the base class.
    return 1 + std::ssize(buttons);
}

void obj_editor_load::act_on(int button) {
    // Button numbers start at 1 here because 0 is the search: button 3 is buttons[2], which saves.
    switch (buttons[button - 1].action) {
        case Shortcut::new_map: question = Question::new_map; break;
        case Shortcut::load:
            if (require_selection()) ask(Question::load, *selected);
            break;
        case Shortcut::save: start_saving(); break;
        case Shortcut::export_map: export_map(); break;
        case Shortcut::share: share_map(); break;
        case Shortcut::test: test_map(); break;
        case Shortcut::search:  // The browsers' own, which this page does not show.
        case Shortcut::erase:
        case Shortcut::download:
        case Shortcut::up_vote:
        case Shortcut::down_vote: break;
    }
}

void obj_editor_load::click(const Slot& slot) {
    const Vec2 at = mouse() - slot.centre;
    const bool on_the_cross = at.x > cross_corner.x && at.y < cross_corner.y;
    // A right click anywhere on the picture asks to delete, just as the cross does. With y running
    // downwards, a click at (100, -60) from the centre is on the cross, as 100 > 90 and -60 < -48.
    if (on_the_cross || mouse_released(MouseButton::right)) return ask(Question::erase, slot.entry);
    MapBrowser::click(slot);
}

void obj_editor_load::ask(Question what, std::size_t entry) {
    question = what;
    // Keeps the name and not the index, which would lose its meaning if the list were rebuilt.
    subject = entries[entry].name;
}

void obj_editor_load::on_step() {
    MapBrowser::on_step();
    if (question == Question::none) return;
    const Answer answer = ask_yes_or_no(question_text());
    if (answer == Answer::first) carry_out(question);
    // Any answer ends the question; only the first one carries it out.
    if (answer != Answer::none) question = Question::none;
}

std::string obj_editor_load::question_text() const {
    if (question == Question::load) return fmt::format("Do you want to load {} ?", subject);
    if (question == Question::erase) return fmt::format("Are you sure you want to delete {}?", subject);
    return "Are you sure? All unsaved editing will be lost!";
}

void obj_editor_load::carry_out(Question agreed) {
    if (agreed == Question::load) {
        editor().activated_tool = Tool::ground;
        // The change of tool would close this page, but the file name set by load_soon() keeps it
        // alive until loading is done.
        load_soon(map_path(subject, map_part::editable), subject);
    } else if (agreed == Question::erase) {
        delete_map(subject);
        // The list still holds the deleted map, so it is read again; this also drops the
        // selection.
        list_saved_maps();
    } else {
        clear_map();
        editor().project_name = "New project";
    }
}

void obj_editor_load::draw_slot(const Slot& slot) const {
    draw_entry(slot, preview_size * 0.5);
    const Vec2 cross = slot.centre + cross_centre;
    if (lit(slot)) draw_sprite(spr_shortcut_icons, static_cast<int>(Shortcut::erase), cross.x, cross.y);
}

void obj_editor_load::draw_buttons() const {
    // Numbers from 1, to agree with act_on().
    for (int number = 1; const Button& button : buttons) draw_button(number++, button.action, button.label);
}

}  // namespace vyx
