#pragma once

#include "engine/assets/ids.hpp"
#include "engine/math/geometry.hpp"

namespace vyx {

struct RosterEntry;

// Every row of the lobby is a plate, placed by the middle of its left end.

/// How far from there a player's or a map's name begins.
inline constexpr double plate_text_inset = 48;

Box plate_box(SpriteId plate, Vec2 at);

/// Where the plate of a roster slot is, on the lobby screen.
Vec2 roster_row(int slot);

/// The player in the window of the roster plate at `plate`, holding their favourite weapon.
void draw_roster_figure(const RosterEntry& player, Vec2 plate);

}  // namespace vyx
