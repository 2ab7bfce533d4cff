#pragma once

#include <string>

#include "game/editor/blocks.hpp"
#include "game/editor/map_file.hpp"

// What is done to the map in the editor as a whole.

namespace vyx {

/// The map as a file would hold it.
MapFile edited_map();

/// Puts a map in the place of the one being edited. Settings that it lacks stay as they are.
void edit_map(const MapFile& map);

/// Takes away every block, decoration and object.
void clear_map();

void shift_map(Cell by);

/// What still keeps the map from being played, a line each. Empty when it is ready.
std::string todo_string();

/// Writes the working copy for a test play. False if that fails.
[[nodiscard]] bool scr_editor_save_testmap();

}  // namespace vyx
