#pragma once

#include <string>

#include "engine/scene/entity.hpp"

namespace vyx {

/// One long page about the controls, the game and its zombies. Its `y` is how far it has been scrolled.
class obj_help final : public Entity {
    void on_create() override;
    void on_step() override;
    void on_draw() override;

    void allow_dragging() { can_drag = true; }
    void follow_pointer();
    void glide();

    std::string text;
    bool can_drag = false;
    double grab_y = 0;       ///< The pointer's at the press.
    double grabbed_at = 0;   ///< The page's at the press.
    double hold_factor = 0;  ///< Grows while the pointer is held, and brakes the glide. 0 before any drag.
    double flick_speed = 0;  ///< Positive toward the page's end.
    bool flicked = false;
    double zombie_frame = 0;

    Alarm settling{this, &obj_help::allow_dragging};
};

/// The page's text for the platform in use. Its empty lines leave room for the pictures.
std::string help_text();

}  // namespace vyx
