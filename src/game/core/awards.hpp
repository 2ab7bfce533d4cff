#pragma once

#include "game/core/trophies.hpp"

namespace vyx {

// The only ways to change the VYX-Point balance. Each updates the global, the profile and the guard together.

void award_vyx_points(int amount);

/// The same in play, with the popup that shows the amount.
void award_vyx_points_with_popup(int amount);

/// False, and nothing changes, if the balance is short.
bool spend_vyx_points(int price);

/// Stores, pays and announces a trophy. Does nothing if it is owned already.
void award_trophy(Trophy trophy);

/// Sets the trophy's Steam achievement, if Steam is ready and lacks it.
void unlock_achievement(Trophy trophy);

}  // namespace vyx
