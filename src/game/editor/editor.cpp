/*
 * Runs the editing room: it sets up the painters that lie at different depths, then turns the
 * mouse into drags. A drag begins with a press, is followed while its button is held, and is
 * settled by end_drag() in the idle steps after it. Until then blocks are only pending or marked
 * in the shared EditorState, and pieces only flagged as in the zone. Notices and the question
 * about leaving are handled in the same step, before the drag.
 */
#include "game/editor/editor.hpp"

#include "assets/fonts.hpp"
#include "engine/engine.hpp"
#include "game/core/dialog.hpp"
#include "game/editor/drawing.hpp"
#include "game/editor/editor_state.hpp"
#include "game/editor/map_saving.hpp"
#include "game/editor/pieces.hpp"
#include "game/editor/workshop_upload.hpp"

namespace vyx {
namespace {

constexpr std::string_view editor_version = "0.2";
constexpr double drawing_band_top = 114;  ///< Below the top of the view.
constexpr double link_band_top = 96;
constexpr double hidden_strip = 200;  ///< At each side of the map, out of the players' sight.
constexpr double aid_alpha = 0.3;

/// The squared paper under the map. Pictures of the map are taken without its lines.
class Paper final : public Entity {
    void on_create() override { depth = editor_depths::paper; }

    void on_draw() override {
        if (current_view() != 0 || exists<MapSaver>()) return;
        const Box area = view().box();
        const CellRange cells = CellRange::under(area);
        // The width of a line grows with the scale, so that it looks equally thick at every zoom:
        // at zoom 20 the scale is 2 and the line covers 2 units of the room.
        for (int column = cells.first.column; column <= cells.last.column; ++column)
            draw_rule({edge_of(column), area.top, edge_of(column) + editor().scale(), area.bottom}, column);
        for (int row = cells.first.row; row <= cells.last.row; ++row)
            draw_rule({area.left, edge_of(row), area.right, edge_of(row) + editor().scale()}, row);
    }

    // Cells are centred on multiples of cell_size, so an edge lies half a cell before: index 3
    // gives 2.5 cells.
    static double edge_of(int index) { return (index - 0.5) * cell_size; }
    static void draw_rule(const Box& line, int index) {
        fill_rectangle(line, Colour::white, index % 5 == 0 ? 0.09 : 0.04);
    }
};

/// Draws one layer of the blocks, so that decorations come between the two as they do in play.
template <Layer layer>
class LayerPainter final : public Entity {
    void on_create() override {
        depth = layer == Layer::ground ? editor_depths::ground : editor_depths::walls;
    }

    void on_draw() override {
        if (current_view() == 0) editor().blocks.draw(layer, view().box());
    }
};

std::string frame_rates() {
    return fmt::format("{}/{}", round_even(device().measured_fps()), room().speed);
}

template <class Piece>
void mark_pieces(const CellRange& cells) {
    // Reaches almost a cell beyond the marked cells. Every piece gets a fresh yes or no, so one
    // that a shrinking drag has left is unmarked again.
    const Box zone = cells.box().grown(cell_size - tolerance);
    for (Piece& piece : each<Piece>()) piece.set_in_zone(zone.contains(piece.position()));
}

/// Takes away what the pointer has drawn back from since the drag's last step.
void draw_back(int& low, int& high, bool forward, int pointer) {
    // Only the end that was dragged can move, and only inwards. If a drag from column 3 reached 8
    // and the pointer is now at 6, high becomes 6; with the pointer at 10 it stays 8.
    if (forward) high = std::min(high, pointer);
    if (!forward) low = std::max(low, pointer);
}

/// Shows the door that a secondary spawn would be linked to here.
void draw_coming_link() {
    if (editor().object() != object_kind::secondary_spawn || map_mouse().y <= view().y + link_band_top)
        return;
    // There may be no door at all, and then no arrow is drawn.
    if (const obj_objects* door = door_nearest_to(fine_mouse()))
        draw_link_arrow(fine_mouse(), door_side_facing(*door, fine_mouse()), 0.7);
}

/// Reddens where the chosen object does not belong.
void draw_forbidden_zones() {
    const auto redden = [](double left, double right) {
        fill_rectangle({left, 0, right, map_height}, editor_colours::red, aid_alpha);
    };
    // The main spawn is kept to the strips at the two sides, so the middle turns red; for other
    // objects it is the reverse.
    if (editor().object() == object_kind::main_spawn) {
        redden(hidden_strip, map_width - hidden_strip);
    } else {
        redden(0, hidden_strip);
        redden(map_width - hidden_strip, map_width);
    }
}

}  // namespace

void obj_editor::on_create() {
    // Must come first, as the painters and the caption read this state.
    editor() = {};
    create<Paper>();
    create<LayerPainter<Layer::wall>>();
    create<LayerPainter<Layer::ground>>();
    pen().font = font0;
    window().full_screen = false;
    window().caption = frame_rates();
    // The first refresh comes after one second's worth of steps; from then on refresh_caption()
    // sets the alarm anew every 5 steps.
    captioning.set(room().speed);
}

void obj_editor::on_room_end() {
    editor() = {};
}

void obj_editor::refresh_caption() {
    window().caption = fmt::format("{} | VYX Level Editor V: {} | FPS: {}", editor().project_name,
                                   editor_version, frame_rates());
    captioning.set(5);
}

void obj_editor::on_input() {
    // Another dialog's "yes" must never be taken for the answer to this question.
    if (dialog_open()) return;
    const bool by_pad = on_gamepad() && pad_pressed(player1_pad(), PadButton::start);
    // Only notes the wish. ask_about_leaving() puts the question in the next step and in those
    // after it until it is answered.
    if (key_pressed(Key::escape) || by_pad) ask_to_esc = true;
}

void obj_editor::on_step() {
    ask_about_leaving();
    show_notice();

    start_drag();
    // An open page ends a drag even while the button is down. Otherwise the drag lasts until both
    // buttons are up.
    if (page_open() || !(mouse_held() || mouse_held(MouseButton::right))) mode = Mode::idle;
    if (mode == Mode::idle) {
        // Runs in every idle step and not just at the release, so end_drag() must do no harm when
        // nothing is pending.
        end_drag();
    } else {
        continue_drag();
    }

    if (const auto layer = editor().layer()) editor().blocks.reshape(*layer);
    // Smaller depths are nearer the front. While blocks are being erased, the rectangle at 0 lies
    // behind the ground layer at -1 but before decorations and walls; in the other cases the
    // guides at -15 lie over both layers.
    depth = editor().places_pieces() || mode == Mode::placing ? editor_depths::guides
                                                              : editor_depths::erase_rectangle;
}

void obj_editor::ask_about_leaving() {
    if (!ask_to_esc) return;
    const Answer answer = ask_yes_or_no("Are you sure you want to exit editor?");
    // The flag stays set while there is no answer, which keeps the question being asked; either
    // answer clears it.
    ask_to_esc = answer == Answer::none;
    if (answer == Answer::first) go_to_room(room_loading);
}

void obj_editor::show_notice() {
    if (editor().notices.empty() || dialog_open() || workshop_upload_on_show() || exists<MapSaver>()) return;
    if (mouse_released()) return;  // It may have answered one dialog, and would dismiss the next.
    // One notice at a time: the dialog it opens holds back the rest of the queue.
    scr_show_message(editor().notices.front());
    editor().notices.pop_front();
}

// Drags

void obj_editor::start_drag() {
    if (mouse_on_tool_bar() || mouse().y <= view().y + drawing_band_top) return;
    if (mouse_pressed() || mouse_pressed(MouseButton::right)) {
        // Settles the previous drag before start and end are overwritten, since end_drag() reads
        // the direction of the drag from them. This matters when the second button goes down while
        // the first is still held.
        end_drag();
        mode = mouse_pressed(MouseButton::right) ? Mode::erasing : Mode::placing;
        start = end = Cell::at(mouse());
    }
    // A question on show cancels the drag, including one begun just above.
    if (global().ask_question) mode = Mode::idle;
}

void obj_editor::continue_drag() {
    // With both buttons in play, only the one that fits the mode moves the drag. If the other
    // alone is held, the drag rests where it was.
    if (!mouse_held(mode == Mode::placing ? MouseButton::left : MouseButton::right)) return;
    end = Cell::at(map_mouse());
    if (mode == Mode::placing) {
        place();
    } else {
        mark_for_erasing();
    }
}

void obj_editor::place() {
    EditorState& state = editor();
    // Replaced in every step of the drag and not yet part of the map, so a drag that is drawn back
    // covers fewer cells again.
    if (state.layer()) state.blocks.pending = {dragged_cells(), state.block_code()};
    // Blocks follow the whole drag, but a piece is placed just in the step of the press; without
    // this test, holding the button would place one in every step.
    if (!mouse_pressed() || mouse_on_tool_bar()) return;
    if (state.activated_tool == Tool::decorations) obj_decorations::place({state.decoration(), fine_mouse()});
    if (state.activated_tool == Tool::objects) obj_objects::place(state.object(), fine_mouse());
}

void obj_editor::mark_for_erasing() {
    EditorState& state = editor();
    // Erasing is only marked here, afresh in each step; end_drag() carries it out.
    if (const auto layer = state.layer()) state.blocks.marked = {dragged_cells(), *layer};
    if (state.activated_tool == Tool::decorations) mark_pieces<obj_decorations>(dragged_cells());
    if (state.activated_tool == Tool::objects) mark_pieces<obj_objects>(dragged_cells());
}

void obj_editor::end_drag() {
    if (auto& stroke = editor().blocks.pending) {
        // The pointer may have moved back since continue_drag() last ran, so the stroke is trimmed
        // along both axes before it is committed.
        const Cell pointer = Cell::at(map_mouse());
        auto& [first, last] = stroke->cells;
        draw_back(first.column, last.column, end.column >= start.column, pointer.column);
        draw_back(first.row, last.row, end.row >= start.row, pointer.row);
    }
    editor().blocks.commit();
    for (obj_editor_parent& piece : each<obj_editor_parent>()) {
        if (piece.in_zone()) piece.destroy();
    }
}

// Drawing

void obj_editor::on_draw() {
    if (current_view() != 0) return;
    draw_drag();
    if (editor().activated_tool != Tool::objects) return;
    draw_coming_link();
    draw_forbidden_zones();
}

void obj_editor::draw_drag() const {
    // Pieces are placed by a click, so there is no rectangle to show for them.
    if (mode == Mode::idle || (mode == Mode::placing && editor().places_pieces())) return;
    fill_rectangle(dragged_cells().box().grown(24),
                   mode == Mode::placing ? editor_colours::blue : editor_colours::red, aid_alpha);
}

}  // namespace vyx
