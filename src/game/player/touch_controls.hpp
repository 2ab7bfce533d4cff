#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// Aims and fires player 1's gun: a stick on touch screens, and unseen for the mouse and the pad.
class obj_virtual_tatti final : public Entity {
public:
    bool mouse_in_tatti = false;      ///< A finger holds the stick.
    bool player_is_shooting = false;  ///< That finger has left the stick's inner box.
    bool cannshoot = false;           ///< The gun may fire in this step.
};

/// The touch stick that walks and jumps.
class obj_virtual_move_tatti final : public Entity {};

/// Hides the grenade, meat and weapon buttons, for the death screen.
void hide_action_buttons();

/// Writes the default touch layout.
void scr_reset_controls();

}  // namespace vyx
