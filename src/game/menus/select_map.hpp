#pragma once

#include <string>

#include "engine/scene/room.hpp"

namespace vyx {

/// The carousel of maps. Its frame is the entry on show.
class obj_select_map final : public Entity {
public:
    int maps_number = 5;          ///< The last entry.
    std::string mapname;          ///< Of the entry on show. Whoever sets a custom sheet keeps it up to date.
    bool can_use_gamepad = true;  ///< The pad's focus is here.

    /// Shows the built-in maps, from the first.
    void show_builtin_maps();

    /// Shows `count` custom maps. Frame 0 of `sheet` is their border, and frame k + 1 the picture of entry k.
    void show_custom_maps(SpriteId sheet, int count);

    /// Shows or hides the two arrows.
    void show_arrows(bool shown);
};

/// Fades out the menu music and the screen, and then enters a map.
void fade_into_map(RoomId map);

}  // namespace vyx
