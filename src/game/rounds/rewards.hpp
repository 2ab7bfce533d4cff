#pragma once

namespace vyx {

inline constexpr int points_per_kill = 10;

/// Adds to the score.
void scr_add_points(int points);

/// Adds to player 1's money.
void scr_add_money(double amount);

/// Experience for a hit or a kill, with a nudge of the HUD's bar. Only CARNAGE pays any.
void earn_combat_xp(int amount);

/// The nudge alone.
void bump_xp_bar();

}  // namespace vyx
