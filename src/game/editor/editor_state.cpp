/*
 * Answers what the rest of the editor asks about the shared state: which layer and block code the
 * tool stands for, where the pointer is on the map, and whether a page is open. It also queues
 * notices and wraps the dialogs that are polled step by step.
 */
#include "game/editor/editor_state.hpp"

#include "engine/engine.hpp"
#include "game/core/dialog.hpp"
#include "game/editor/map_browser.hpp"
#include "game/editor/map_saving.hpp"

namespace vyx {

std::optional<Layer> EditorState::layer() const {
    if (activated_tool == Tool::ground) return Layer::ground;
    if (activated_tool == Tool::wall) return Layer::wall;
    return std::nullopt;
}

int EditorState::block_code() const {
    return activated_tool == Tool::wall ? wall_code_offset + current_background : current_ground;
}

void tell(std::string_view text) {
    editor().notices.emplace_back(text);
}

bool require_login() {
    // The connection is tested first, so at most one notice is queued and it names the first
    // obstacle.
    if (!global().network_on) {
        tell("Check your internet connection!");
    } else if (!global().online_status) {
        tell("You need to be logged in!");
    }
    return global().network_on && global().online_status;
}

Answer ask_yes_or_no(std::string_view question) {
    bool asking = true;
    const Answer answer = scr_show_question(question, asking);
    if (answer != Answer::none) close_dialog();
    return answer;
}

std::optional<std::string> ask_for_text(std::string_view prompt, std::string_view initial) {
    bool asking = true;
    const Answer answer = scr_get_string(prompt, initial, asking);
    // No value means that the dialog is still open, so callers must tell this apart from an empty
    // string, which is an answer.
    if (answer == Answer::none) return std::nullopt;
    close_dialog();
    return answer == Answer::first ? global().string_val : std::string();
}

bool mouse_on_tool_bar() {
    return view(1).visible && view(1).box().contains(mouse());
}

Vec2 map_mouse() {
    // Over the tool bar mouse() is a point of view 1, so it is taken back to the surface and from
    // there through the main view.
    return mouse_on_tool_bar() ? view().to_room(view(1).to_surface(mouse())) : mouse();
}

Vec2 fine_mouse() {
    constexpr double grid = 8;
    const Vec2 at = map_mouse();
    // Each coordinate goes to the nearest multiple of 8: 43 becomes 40 and 45 becomes 48.
    return {round_even(at.x / grid) * grid, round_even(at.y / grid) * grid};
}

bool page_open() {
    return editor().activated_tool == Tool::map_settings || exists<MapBrowser>() || exists<MapSaver>();
}

}  // namespace vyx
