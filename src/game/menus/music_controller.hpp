#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// Lives through all rooms: keeps the music at the player's volume, and watches for Steam.
class obj_background_music_controller final : public Entity {
public:
    /// Sets the playing track to the music volume in the next frame.
    void apply_volume_soon();
};

/// Starts the menu music, unless it is playing.
void play_menu_music();

}  // namespace vyx
