/*
 * Runs the editor's tool bar and moves the map's view. Input picks a tool, item or category and
 * writes it to the shared editor state, partly through the pointers that palette() hands out. The
 * step then opens the page that the tool needs, and the end step refits both views to the zoom and
 * tool as they now stand. The bar is laid out around bar_origin, and its boxes serve for both
 * clicks and drawing.
 */
#include "game/editor/tool_bar.hpp"

#include "assets/sounds.hpp"
#include "engine/engine.hpp"
#include "game/editor/community_page.hpp"
#include "game/editor/edited_map.hpp"
#include "game/editor/file_page.hpp"
#include "game/editor/map_library.hpp"
#include "game/editor/map_saving.hpp"
#include "game/editor/settings_page.hpp"
#include "game/editor/workshop_page.hpp"

namespace vyx {
namespace {

constexpr Vec2 bar_origin{0, -1000000};  ///< Far from anything that the map can hold.
constexpr double panel_height = 96;
constexpr double bar_height = 128;
constexpr double category_strip_height = 20;
constexpr double tool_reach_top = 85;
constexpr double item_reach = 32;

constexpr Vec2 first_view{0, 640};
constexpr double scroll_step = 16;
constexpr double scroll_zone = 128;  ///< Along the view's edges, where Shift scrolls.
constexpr double highest_view = 128;
constexpr int nearest_zoom = 8;
constexpr int furthest_zoom = 20;

void zoom_out(int steps) {
    // A higher zoom number shows more of the map, so negative steps move closer.
    editor().zoom = std::clamp(editor().zoom + steps, nearest_zoom, furthest_zoom);
}

void scroll() {
    View& shown = view();
    const Vec2 at = map_mouse();
    const auto wanted = [](char letter, double gap_to_edge) {
        return key_held(key_for(letter)) ||
               (key_held(Key::shift) && gap_to_edge < scroll_zone * editor().scale());
    };
    if (wanted('W', at.y - shown.y) && shown.y > highest_view) shown.y -= scroll_step;
    if (wanted('A', at.x - shown.x) && shown.x > 0) shown.x -= scroll_step;
    // The test comes before the move, so a scroll may overshoot the map by less than one step;
    // pull_back undoes that at the end step.
    if (wanted('D', shown.right() - at.x) && shown.right() < map_width) shown.x += scroll_step;
    if (wanted('S', shown.bottom() - at.y) && shown.bottom() < map_height) shown.y += scroll_step;
}

void pull_back(double& start, double length, double limit) {
    // Ending exactly at the limit is allowed. Past it, the start goes back in whole scroll steps
    // until the end lies below: with a limit of 1000 and a length of 300, a start of 710 becomes
    // 694.
    if (start + length <= limit) return;
    while (start + length >= limit) start -= scroll_step;
}

void fit_map_view() {
    // An open page is shown at normal zoom without changing the stored one here.
    const int zoom = page_open() ? EditorState::normal_zoom : editor().zoom;
    view().width = 1.0 * surface_width * zoom / EditorState::normal_zoom;
    view().height = 1.0 * surface_height * zoom / EditorState::normal_zoom;
    pull_back(view().x, view().width, map_width);
    pull_back(view().y, view().height, map_height);
}

void fit_bar_view() {
    // The view is 128 high, or 148 when the category strip is shown.
    const double height = bar_height + (editor().places_pieces() ? category_strip_height : 0);
    const auto* saver = find<MapSaver>();
    view(1) = {.x = bar_origin.x,
               .y = bar_origin.y,
               .width = surface_width,
               .height = height,
               .port = {0, 0, surface_width, height},
               .visible = !saver || !saver->takes_picture()};
}

bool has_browser(Tool tool) {
    for (const MapBrowser& page : each<MapBrowser>()) {
        if (page.tool() == tool) return true;
    }
    return false;
}

/// A page that opened now would end up in the picture that is being framed.
void choose_tool(int number) {
    if (!exists<MapSaver>()) editor().activated_tool = static_cast<Tool>(number);
}

}  // namespace

// Layout

Box obj_editor_hud::tool_button(int number) {
    // Neighbours compute their common edge from the same index, so rounding leaves neither gap nor
    // overlap between buttons.
    const auto edge = [](int index) { return 1.0 * round_even(1.0 * index * surface_width / tool_amount); };
    return Box{edge(number - 1), panel_height, edge(number), bar_height}.moved(bar_origin);
}

Box obj_editor_hud::category_button(int number) {
    // The objects' three buttons leave a quarter of the strip empty; the decorations' six fill it.
    const int columns = editor().activated_tool == Tool::objects ? 4 : 6;
    const auto edge = [columns](int index) {
        return 1.0 * round_even(1.0 * index * surface_width / columns);
    };
    return Box{edge(number - 1), bar_height, edge(number), bar_height + category_strip_height}.moved(
        bar_origin);
}

Vec2 obj_editor_hud::item_centre(int offset) {
    // The chosen item sits in the middle and its neighbours are pushed out by a further 32:
    // offsets 1 and 2 lie 96 and 160 to the right.
    return bar_origin + Vec2{surface_width / 2.0 + 32 * sign(offset) + 64 * offset, panel_height / 2};
}

obj_editor_hud::Palette obj_editor_hud::palette() {
    const auto of_pieces = [](int& item, int& category, std::span<const PieceCategory> categories) {
        // The pointers lead into the editor state, so writing through a Palette changes the
        // selection. Categories count from 1, hence the index less one.
        return Palette{&item, categories[category - 1].items, &category, categories};
    };
    EditorState& state = editor();
    switch (state.activated_tool) {
        case Tool::ground: return {&state.current_ground, ground_set_count};
        case Tool::wall: return {&state.current_background, wall_set_count};
        case Tool::decorations:
            return of_pieces(state.current_entity, state.current_entity_category, decoration_categories);
        case Tool::objects:
            return of_pieces(state.current_object, state.current_object_category, object_categories);
        case Tool::map_settings:
        case Tool::file:
        case Tool::workshop: return {};
    }
    return {};
}

void obj_editor_hud::Palette::turn(int steps) const {
    // Does nothing for a tool without items. With 0 steps it just brings the item back into range.
    if (item) *item = std::clamp(*item + steps, 1, items);
}

// Life

void obj_editor_hud::on_create() {
    depth = editor_depths::aids;
    stop_sound(snd_menu);
    create<obj_map_settings>();
    view().x = first_view.x;
    view().y = first_view.y;
    fit_map_view();
    fit_bar_view();
    // In edit mode, a temporary map that is on disk is loaded as soon as the bar appears.
    if (global().edit_mode && files().exists(temp_map_file))
        create<obj_editor_load>().load_soon(temp_map_file);
    if (on_gamepad()) tell("WARNING!#Level editor does NOT have an gamepad support yet.");
}

void obj_editor_hud::on_input() {
    if (key_held(Key::shift)) {
        zoom_out(-mouse_wheel());
    } else {
        palette().turn(mouse_wheel());
    }
    if (global().ask_question) return;

    // Holding Control turns scrolling off, so that saving with Control and S does not also move
    // the view down.
    if (key_held(Key::control)) {
        if (key_pressed(key_for('S'))) start_saving();
    } else if (editor().activated_tool != Tool::map_settings) {
        scroll();
    }
    const int turn = key_pressed(key_for('E')) - key_pressed(key_for('Q'));
    // The clamp means that E on the last tool and Q on the first change nothing. Pressing both
    // cancels out.
    choose_tool(std::clamp(static_cast<int>(editor().activated_tool) + turn, 1, tool_amount));
    read_arrow_keys();
    if (mouse_pressed() && mouse_on_tool_bar()) read_click();
}

void obj_editor_hud::read_arrow_keys() {
    for (Shift& shift : shifts) {
        if (!key_pressed(shift.key)) continue;
        if (key_held(Key::shift)) {
            shift_map(shift.by);
            shift.alpha = 2;
        } else {
            // Each arrow moves along one axis, so the other call gets 0 and has no effect: Right
            // turns the palette, Down zooms out.
            if (editor().layer()) palette().turn(shift.by.column);
            if (!page_open()) zoom_out(shift.by.row);
        }
    }
}

void obj_editor_hud::read_click() {
    const Palette choice = palette();
    for (int offset = -items_beside; choice.item && offset <= items_beside; ++offset) {
        const Vec2 gap = mouse() - item_centre(offset);
        const int item = *choice.item + offset;
        // The range check keeps the empty slots beyond either end from being picked. Turning by
        // the offset brings the clicked item to the middle.
        if (std::abs(gap.x) < item_reach && std::abs(gap.y) < item_reach && item >= 1 && item <= choice.items)
            return choice.turn(offset);
    }
    for (int number = 1; number <= std::ssize(choice.categories); ++number) {
        if (!category_button(number).contains(mouse())) continue;
        *choice.category = number;
        // The palette is fetched anew because choice still holds the old category's item count.
        // Item 9 becomes 5 if the new category has five items.
        return palette().turn(0);
    }
    for (int number = 1; number <= tool_amount; ++number) {
        Box reach = tool_button(number);
        // Clicks count from 11 above the drawn button. The items end at 48 + 32 = 80, so the two
        // reaches stay apart.
        reach.top = bar_origin.y + tool_reach_top;
        if (reach.contains(mouse())) return choose_tool(number);
    }
}

void obj_editor_hud::on_step() {
    Tool& tool = editor().activated_tool;
    if (tool == Tool::file && !exists<obj_editor_load>()) create<obj_editor_load>();
    if (tool == Tool::workshop && !has_browser(tool)) {
        // Goes back to the ground tool while the question is open; the workshop tool returns only
        // if the answer leads to the page.
        tool = Tool::ground;
        ask_workshop = require_login();
    }
    if (ask_workshop) offer_workshop();
}

void obj_editor_hud::offer_workshop() {
    const Answer answer =
        ask_yes_or_no("Are you sure? You will exit VYX-Revenax#and go to Steam's Workshop.");
    // No answer yet: ask_workshop stays set, and the next step asks again.
    if (answer == Answer::none) return;
    ask_workshop = false;
    if (answer == Answer::first) return open_workshop_page();
    // The tool and its page belong together, as on_step turns a workshop tool without a browser
    // page back to ground.
    editor().activated_tool = Tool::workshop;
    create<obj_editor_community>();
}

void obj_editor_hud::on_end_step() {
    fit_map_view();
    fit_bar_view();
}

}  // namespace vyx
