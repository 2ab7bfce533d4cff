#pragma once

#include "engine/math/geometry.hpp"

namespace vyx {

// `button_layout.ini`: where the touch buttons and the use prompt stand, from the view's top left corner.

enum class TouchButton { grenade, meat, slot1, slot2, melee, inventory, chat };

/// Where the game puts a button.
Vec2 button_place(TouchButton button);

/// Where the layout editor puts it: the same, unless the file does not say.
Vec2 piece_place(TouchButton button);

/// Where a reset puts it.
Vec2 default_place(TouchButton button);

void store_place(TouchButton button, Vec2 place);

double use_bar_x(double otherwise);
void store_use_bar_x(double x);

}  // namespace vyx
