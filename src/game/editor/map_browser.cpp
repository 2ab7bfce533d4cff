/*
 * Shows named maps as a scrolling grid of pictures that can be searched, with a panel of buttons
 * at the right. Each step lays out the grid anew, fetches pictures for entries that come into
 * sight, forgets those that leave it, and decodes at most one picture. Loading goes through two
 * alarms, first to read the map and then to close the page; meanwhile selected_file is set, which
 * blocks input and keeps the page open.
 */
#include "game/editor/map_browser.hpp"

#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/text.hpp"
#include "game/editor/edited_map.hpp"
#include "game/editor/map_library.hpp"
#include "game/editor/map_service.hpp"

namespace vyx {
namespace {

constexpr int columns = 3;
constexpr int row_pitch = 240;
constexpr double first_column = 128;
constexpr double column_pitch = 272;
constexpr Box slot_reach{-120, -80, 120, 80};
constexpr double band_height = surface_width / 1.7;  ///< Rows whose centres lie in it are shown.

constexpr double panel_width = 162;
constexpr int search_button = 0;
constexpr int longest_label = 12;

}  // namespace

void MapBrowser::on_create() {
    depth = editor_depths::page;
    // The grid is laid out in fixed units of the room, which fit the view at normal zoom.
    editor().zoom = EditorState::normal_zoom;
    if (editor().activated_tool == Tool::workshop) my_tool = Tool::workshop;
}

void MapBrowser::set_entries(std::vector<Entry> all) {
    entries = std::move(all);
    // The selection and the slots on show are indices into the old list, so they must go with it.
    selected.reset();
    shown.clear();
}

bool MapBrowser::require_selection() const {
    if (!selected) tell("No level selected!");
    return selected.has_value();
}

// Input

void MapBrowser::on_input() {
    if (!global().ask_question && selected_file.empty()) {
        // One notch or key press scrolls a whole row. lay_out() brings page_y back into range
        // afterwards.
        page_y += row_pitch * (mouse_wheel() + key_pressed(Key::up) - key_pressed(Key::down));
        read_grid();
        read_buttons();
    }
    // Comes after the reading, so the release that first sets it is not itself taken as a click on
    // the grid.
    if (!mouse_held()) can_press = true;
}

void MapBrowser::read_grid() {
    if (!(can_press && mouse_released()) && !mouse_released(MouseButton::right)) return;
    for (const Slot& slot : shown) {
        // Entries without a name take up a place but cannot be clicked.
        if (!entries[slot.entry].name.empty() && slot_reach.moved(slot.centre).contains(mouse())) click(slot);
    }
}

void MapBrowser::click(const Slot& slot) {
    if (mouse_released()) selected = slot.entry;
}

void MapBrowser::read_buttons() {
    if (mouse_pressed()) {
        button_pressed.reset();
        for (int button = 0; button < button_count(); ++button) {
            if (button_box(button).contains(mouse())) button_pressed = button;
        }
    }
    // The button is remembered at the press and acts at the release. The pointer may have strayed
    // from it by then, but a release left of the panel does nothing.
    if (!button_pressed || !mouse_released() || map_mouse().x <= button_box(0).left) return;
    const int button = *std::exchange(button_pressed, std::nullopt);
    if (button == search_button) {
        ask_search = true;
    } else {
        act_on(button);
    }
}

void MapBrowser::on_step() {
    if (!ask_search) return;
    const auto text = ask_for_text("Search for:");
    // No value while the dialog is open. Leaving by Back gives an empty text, which every name
    // matches, so the whole list returns.
    if (!text) return;
    ask_search = false;
    search_string = *text;
    page_y = 0;
}

// The grid

void MapBrowser::on_end_step() {
    if (editor().activated_tool != my_tool && selected_file.empty()) return destroy();
    lay_out();
    decode_next_picture();
}

void MapBrowser::lay_out() {
    shown.clear();
    int matches = 0;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        Entry& entry = entries[index];
        const int row = matches / columns;
        // Only matches take up places. The fifth match (matches is 4) gets row 1 and column 1: x
        // is 128 + 272 = 400 and y is 2 * 240 = 480, plus the scroll.
        const Vec2 place{first_column + matches % columns * column_pitch,
                         1.0 * (row + 1) * row_pitch + page_yy};
        const bool matching = entry.name.find(search_string) != std::string::npos;
        matches += matching;
        if (matching && place.y > 0 && place.y < band_height) {
            shown.push_back({index, view().origin() + place});
            // The flag is set as it is tested, so an entry is fetched once for each time it comes
            // into sight.
            if (!entry.name.empty() && !std::exchange(entry.fetched, true)) fetch_picture(entry);
        } else {
            // Out of sight or not matching, an entry shrinks to its name. That frees its picture,
            // which is fetched again when it returns.
            if (entry.fetched) entry = {.name = std::move(entry.name)};
            if (selected == index) selected.reset();
        }
    }
    // Rounds up: 7 matches make 3 rows, so page_y may go down to -480, which brings the last row
    // to the place of the first. Without the minimum of 1, an empty result would give the clamp a
    // lower bound above its upper one.
    const int rows = std::max((matches + columns - 1) / columns, 1);
    page_y = std::clamp(page_y, (1 - rows) * row_pitch, 0);
    // Halves the remaining way in each step, so the grid glides to its place: 240 units off, then
    // 120, then 60.
    page_yy = page_y + (page_yy - page_y) / 2;
}

void MapBrowser::fetch_picture(Entry& entry) {
    entry.request = request_shared_picture(entry.name);
}

void MapBrowser::on_http(const HttpReply& reply) {
    // Replies are matched by request id. One whose entry has been reset or replaced in the
    // meantime finds no match and is dropped.
    const auto entry = std::ranges::find(entries, reply.id, &Entry::request);
    if (entry != entries.end() && reply.ok) entry->arrived = reply.body;
}

/// In the frame's turn, so that no picture holds up the game. Those dear to decode are shown as none.
void MapBrowser::decode_next_picture() {
    const auto waiting =
        std::ranges::find_if(entries, [](const Entry& entry) { return !entry.arrived.empty(); });
    if (waiting == entries.end() || !picture_turn_free()) return;
    // Taking the bytes out means that a picture which cannot be decoded is not tried again in
    // every step.
    std::string png = std::exchange(waiting->arrived, {});
    if (auto image = decode_in_picture_turn(png)) {
        waiting->picture = LoadedSprite(std::move(*image));
        waiting->png = std::move(png);
    }
}

// Loading

void MapBrowser::load_soon(std::string_view path, std::string_view name) {
    selected_file = path;
    selected_name = name;
    loading.set(1);
}

void MapBrowser::load() {
    const auto map = read_map(selected_file);
    // Removed only after the read, as selected_file may be that very file, and whether or not the
    // read succeeded.
    files().remove(temp_map_file);
    if (!map) {
        tell("Unable to load the map!");
        return destroy();
    }
    // Set before edit_map(), so a project name stored in the map itself prevails.
    if (!selected_name.empty()) editor().project_name = selected_name;
    edit_map(*map);
    closing.set(3);
}

void MapBrowser::finish_loading() {
    editor().activated_tool = Tool::wall;
    destroy();
}

// Drawing

void MapBrowser::on_draw() {
    if (current_view() != 0) return;
    draw_page_background();
    for (const Slot& slot : shown) draw_slot(slot);
    // Drawn after the slots, so that it covers any that reach under it.
    draw_plate({view().right() - panel_width, view().y, view().right(), view().bottom()},
               editor_colours::dark);
    draw_button(search_button, Shortcut::search,
                searching() ? first_characters(search_string, longest_label) : "Search...");
    draw_buttons();
}

Box MapBrowser::button_box(int button) {
    // Boxes are 24 high and 48 apart: button 2 runs from 244 to 268 below the top of the view.
    return Box{-154, 0, -8, 24}.moved({view().right(), view().y + 148 + 48 * button});
}

void MapBrowser::draw_button(int button, Shortcut icon, std::string_view label, Colour colour) {
    const Box box = button_box(button);
    const bool hovered = box.contains(mouse()) && !global().ask_question;
    draw_plate(box, hovered ? editor_colours::lit_plate : editor_colours::plate);
    draw_sprite(spr_shortcut_icons, static_cast<int>(icon), box.left + 16, box.centre().y);
    const PenScope lettering({.font = font2, .valign = VAlign::middle});
    scr_text_outline_small(box.left + 34, box.centre().y, label, Colour::black, colour);
}

bool MapBrowser::lit(const Slot& slot) const {
    return selected == slot.entry ||
           (slot_reach.moved(slot.centre).contains(mouse()) && !global().ask_question);
}

void MapBrowser::draw_entry(const Slot& slot, Vec2 size) const {
    const Entry& entry = entries[slot.entry];
    const Box box =
        Box{0, 0, size.x, size.y}.moved(slot.centre - Vec2{std::floor(size.x / 2), std::floor(size.y / 2)});
    // Painted from back to front: shadow, frame, picture, highlight, then the name plate.
    fill_rectangle(box.grown(2).moved({0, 5}), Colour::black, 0.35);
    fill_rectangle(box.grown(2), selected == slot.entry ? Colour::aqua : Colour::black, 1);
    draw_sprite_stretched(entry.picture ? entry.picture.id() : spr_no_image_level, 0, box);
    if (lit(slot)) draw_sprite_stretched(spr_image_highlight, 0, box, Colour::aqua, 0.3);

    const Box plate{box.left, slot.centre.y + 50, box.right, slot.centre.y + 72};
    fill_rectangle(plate, editor_colours::dark, 0.85);
    const PenScope centred({.font = font2, .halign = HAlign::centre, .valign = VAlign::middle});
    // Narrows a name that is too long and never widens a short one: 240 units of text in 192 of
    // room give 0.8.
    const double squeeze = std::min(plate.grown(-4).width() / text_width(entry.name), 1.0);
    draw_text(plate.centre().x, plate.centre().y, entry.name, {.xscale = squeeze});
}

}  // namespace vyx
