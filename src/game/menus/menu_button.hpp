#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// Stands in every menu room, and makes its buttons.
class obj_menu_button_creator final : public Entity {};

class obj_menu_button final : public Entity {
public:
    bool seelected = false;     ///< Holds the pad's focus.
    bool tatti_change = false;  ///< The stick has been back at its centre since it got the focus.
};

/// Gives the pad's focus to the button nearest to a point.
void focus_menu_button(Vec2 near);

/// What every menu room does on entry: its size, the cursor and the music.
void prepare_menu_room();

}  // namespace vyx
