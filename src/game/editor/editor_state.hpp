#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/globals.hpp"
#include "game/editor/blocks.hpp"
#include "game/editor/map_file.hpp"

namespace vyx {

enum class Tool { ground = 1, wall, decorations, objects, map_settings, file, workshop };

/// The order in which the editor is drawn, from the back to the front. Objects lie from -10 to -30.
namespace editor_depths {
inline constexpr double paper = 20001;
inline constexpr double walls = 9999;
inline constexpr double decorations = 5000;
inline constexpr double erase_rectangle = 0;
inline constexpr double ground = -1;
inline constexpr double aids = -2;
inline constexpr double guides = -15;
inline constexpr double page = -1000;
}  // namespace editor_depths

/// What the parts of the editor share. It starts afresh each time that the editor is entered.
struct EditorState {
    // The map. Its decorations and objects are entities.
    std::string project_name = "New Project";
    Blocks blocks;
    MapThemes themes;
    std::string description = "Here goes the description..";

    // What is chosen on the tool bar. All count from 1.
    Tool activated_tool = Tool::ground;
    int current_ground = 1;
    int current_background = 1;
    int current_entity_category = 1;
    int current_entity = 1;
    int current_object_category = 1;
    int current_object = 1;

    static constexpr int normal_zoom = 10;
    int zoom = normal_zoom;  ///< In tenths; the more, the more of the map is in view.

    std::deque<std::string> notices;  ///< Waiting until no dialog is open.

    double scale() const { return 1.0 * zoom / normal_zoom; }
    /// The layer that the active tool draws on, if it is one of those two.
    std::optional<Layer> layer() const;
    int block_code() const;
    /// Whether the active tool places decorations or objects.
    bool places_pieces() const {
        return activated_tool == Tool::decorations || activated_tool == Tool::objects;
    }
    PieceKind decoration() const { return {current_entity_category, current_entity - 1}; }
    PieceKind object() const { return {current_object_category, current_object - 1}; }
};

inline EditorState& editor() {
    return shared<EditorState>();
}

/// Shows a notice as soon as no dialog is open.
void tell(std::string_view text);

inline constexpr std::string_view something_went_wrong = "Something went wrong..";
inline constexpr std::string_view unable_to_save = "Unable to save the map!";
inline constexpr std::string_view overwrite_question = "Are you sure you want to overwrite your old map?";

/// Whether the player is logged in to the web service. If not, he is told why.
bool require_login();

// Dialogs to call in every step while they are wanted. Each closes at once with its answer.
Answer ask_yes_or_no(std::string_view question);
/// What was typed, once it has been confirmed; empty if the entry was left by Back.
std::optional<std::string> ask_for_text(std::string_view prompt, std::string_view initial = {});

/// Whether the pointer is on the tool bar, where `mouse()` is no point of the map.
bool mouse_on_tool_bar();
/// The point of the map under the pointer, or under the tool bar that is under it.
Vec2 map_mouse();
/// The same on the grid of 8 that decorations and objects stand on.
Vec2 fine_mouse();

/// Whether one of the editor's pages is open, or a picture is being framed.
bool page_open();

}  // namespace vyx
