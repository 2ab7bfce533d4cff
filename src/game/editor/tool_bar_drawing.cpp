/*
 * Draws the tool bar in view 1 and, over the map, the cursor cell, scroll rulers, placement
 * preview and shift arrows. on_draw branches on the view being drawn, so the two sets do not mix.
 * Positions on the bar come from the same layout methods that the click handling uses. Aids over
 * the map are scaled with the view, so most measures hold their size on the screen. Drawing also
 * changes state in one place: the shift arrows fade as they are drawn.
 */
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/editor/drawing.hpp"
#include "game/editor/editor.hpp"
#include "game/editor/tool_bar.hpp"

namespace vyx {
namespace {

// Looked up by tool number less one, so the order must follow the values of Tool, as must the
// frames of the tool icons.
constexpr std::array<std::string_view, 7> tool_names{"GROUND",       "WALL", "DECORATIONS", "OBJECTS",
                                                     "MAP SETTINGS", "FILE", "WORKSHOP"};

constexpr double item_side = 64;

void draw_tab(const Box& box, std::string_view name, bool active) {
    draw_plate(box, active ? editor_colours::lit_plate : editor_colours::plate);
    draw_label(box.centre(), name, active ? Colour::white : editor_colours::dim_text);
}

/// A square of four blocks.
void draw_tile_set(int code, Vec2 centre, double scale) {
    for (const bool right : {false, true}) {
        for (const bool down : {false, true}) {
            // False gives -1 and true gives 0, so the four corners lie one cell before the centre
            // or on it, and the square is centred. Each block then flags its two outer sides for
            // the frame.
            const Vec2 corner = centre + Vec2{right - 1.0, down - 1.0} * (cell_size * scale);
            draw_sprite(tile_set(code),
                        tile_frame({.left = !right, .up = !down, .right = right, .down = down}), corner.x,
                        corner.y, {.xscale = scale, .yscale = scale});
        }
    }
}

/// The picture of that item of the active tool's category.
PiecePicture piece_picture(int item) {
    const EditorState& state = editor();
    // Items count from 1 but frames from 0, hence item - 1 in both cases.
    return state.activated_tool == Tool::objects
               ? object_picture({state.current_object_category, item - 1})
               : decoration_picture({state.current_entity_category, item - 1});
}

void draw_item(int item, Vec2 centre, double scale) {
    if (const auto layer = editor().layer()) {
        // Wall sets have their codes after an offset, while a ground set's code is the item number
        // itself.
        draw_tile_set(*layer == Layer::wall ? wall_code_offset + item : item, centre, scale);
    } else {
        // A neighbour at scale 0.8 may fill 64 * 0.88, about 56, which still fits its plate of 60.
        draw_piece_fitted(piece_picture(item), centre, scale, item_side * std::max(scale, 0.88));
    }
}

void draw_cursor_cell() {
    const auto* controller = find<obj_editor>();
    // Tools that place pieces have a preview of their own, so the cell is marked just for the
    // others, and only while the editor is idle.
    if (editor().places_pieces() || !controller || controller->mode != obj_editor::Mode::idle ||
        mouse_on_tool_bar())
        return;
    const Cell cell = Cell::at(map_mouse());
    fill_rectangle(CellRange{cell, cell}.box().grown(cell_size / 2.0), editor_colours::blue, 0.3);
}

void draw_indicator_line(const Box& line) {
    // The white box is one unit larger on each side and drawn first, leaving an outline that shows
    // the black line on dark ground.
    fill_rectangle(line.grown(editor().scale()), Colour::white, 0.55);
    fill_rectangle(line, Colour::black, 1);
}

/// Two rulers, each with a mark for where the view is.
void draw_scroll_indicators() {
    const View& shown = view();
    const double unit = editor().scale();
    const Vec2 share{shown.width / map_width, shown.height / map_height};
    // Shortens the rulers so that the mark meets their ends at the map's edges. With a view of
    // 1000 on a map of 4000, the share is 0.25 and the inset 125: the mark stands at 125 when the
    // view is at 0, and at 875 when it is at 3000.
    const Vec2 inset{shown.width / 2 * share.x, shown.height / 2 * share.y};
    const Vec2 mark{shown.x + shown.centre().x * share.x, shown.y + shown.centre().y * share.y + 64 * unit};
    const Vec2 ruler{shown.x + 32 * unit, shown.bottom() - 32 * unit};

    draw_indicator_line({shown.x + inset.x, ruler.y - unit, shown.right() - inset.x, ruler.y + unit});
    draw_indicator_line({mark.x - unit, ruler.y - 16 * unit, mark.x + unit, ruler.y + 16 * unit});
    // The 64 here matches the one in mark.y; changing one alone would move the mark off its ruler.
    draw_indicator_line({ruler.x - unit, shown.y + inset.y + 64 * unit, ruler.x + unit,
                         shown.bottom() - inset.y + 64 * unit});
    draw_indicator_line({ruler.x - 16 * unit, mark.y - unit, ruler.x + 16 * unit, mark.y + unit});
}

void draw_placement_preview(int item) {
    // A press on the tool bar places nothing, so nothing is offered there.
    if (mouse_held(MouseButton::right) || global().ask_question || mouse_on_tool_bar()) return;
    draw_piece(piece_picture(item), fine_mouse(), 0.6, editor_colours::blue);
    // A faint second pass without the tint lets the picture's own colours show through the blue.
    draw_piece(piece_picture(item), fine_mouse(), 0.3);
}

/// Where the arrow of a shift shows: by that edge of what the tool bar leaves of the view.
Vec2 arrow_place(Cell by) {
    const View& shown = view();
    const double unit = editor().scale();
    // The bar covers the top 128 units, so 160 leaves 32 below it. The side arrows go down by half
    // the bar's height, to the middle of what remains.
    if (by.row != 0)
        return {shown.centre().x, by.row < 0 ? shown.y + 160 * unit : shown.bottom() - 32 * unit};
    return {by.column < 0 ? shown.x + 32 : shown.right() - 32, shown.centre().y + 64 * unit};
}

}  // namespace

void obj_editor_hud::on_draw() {
    if (current_view() == 1) {
        draw_plate(view(1).box(), editor_colours::dark);
        draw_sprite(spr_editor_bar, 0, view(1).x, view(1).y);
        draw_palette();
        draw_tools();
        draw_categories();
        // Leaving here keeps the map's aids out of the bar, and makes the arrows fade for the
        // map's view alone.
        return;
    }
    if (!page_open()) {
        draw_cursor_cell();
        draw_scroll_indicators();
    }
    // Relies on a tool that places pieces having an item in its palette; the page tools give null
    // there.
    if (editor().places_pieces()) draw_placement_preview(*palette().item);
    draw_shift_arrows();
}

void obj_editor_hud::draw_tools() {
    for (int number = 1; number <= tool_amount; ++number) {
        const Box box = tool_button(number);
        const bool active = number == static_cast<int>(editor().activated_tool);
        draw_tab(box, tool_names[number - 1], active);
        draw_sprite(spr_tool_icons, number - 1, box.left + 21, box.centre().y, {.alpha = active ? 1 : 0.7});
    }
}

void obj_editor_hud::draw_categories() {
    const Palette choice = palette();
    for (int number = 1; const PieceCategory& category : choice.categories) {
        // The tile tools have a null category, but their list is empty too, so the pointer is not
        // read for them.
        draw_tab(category_button(number), category.name, number == *choice.category);
        ++number;
    }
}

void obj_editor_hud::draw_palette() {
    const Palette choice = palette();
    const Vec2 middle = item_centre(0);
    // A tool without items shows the editor's title in place of the row.
    if (!choice.item) return draw_sprite(spr_editor_title, 0, middle.x, middle.y);

    draw_plate(Box{-37, -36, 37, 36}.moved(middle), editor_colours::green);
    for (int offset = -items_beside; offset <= items_beside; ++offset) {
        const int item = *choice.item + offset;
        // Slots past either end stay empty: with item 2 of 5 chosen, just the offsets from -1 to 3
        // are drawn.
        if (item < 1 || item > choice.items) continue;
        if (offset != 0)
            draw_plate(Box{-30, -30, 30, 30}.moved(item_centre(offset)), editor_colours::lit_plate);
        draw_item(item, item_centre(offset), offset == 0 ? 1 : 0.8);
    }
}

void obj_editor_hud::draw_shift_arrows() {
    const double scale = editor().scale();
    for (Shift& shift : shifts) {
        if (!above(shift.alpha, 0)) continue;
        const Vec2 at = arrow_place(shift.by);
        draw_sprite(spr_move_arrow, 0, at.x, at.y,
                    {.xscale = scale,
                     .yscale = scale,
                     .angle = direction_between({}, shift.by.centre()),
                     .alpha = shift.alpha});
        // Counted in draws: a shift sets alpha to 2, so its arrow lasts about ten of them.
        shift.alpha -= 0.2;
    }
}

}  // namespace vyx
