#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// Stands in `room_loading`: sets the defaults, loads options and profile, sizes the window and moves on.
/// Every game that is quit comes back through here.
class obj_settings final : public Entity {
    void on_create() override;
    void on_game_start() override;
    void open_game();

    Alarm opening{this, &obj_settings::open_game};
};

/// For a room that is being entered. On a desktop a game gets the chosen frame rate; on a phone the view, and
/// a menu room itself, shrink to the screen.
void fit_room_to_device();

}  // namespace vyx
