#pragma once

namespace vyx {

inline constexpr int points_per_kill = 10;

/// Adds to the score.
void scr_add_points(int points);

/// Adds to player 1's money. Player 2's gains go through `LocalPlayer::earn`.
void scr_add_money(double amount);

/// Gives both local players the cash that a map starts with.
void start_purses(double amount);

/// A purse never stays below nothing.
void clear_debts();

/// Rounds player 1's cash (0) or player 2's (1) to what the HUD shows, and returns that.
int round_purse(int purse);

/// Experience for a hit or a kill, with a nudge of the HUD's bar. Only CARNAGE pays any.
void earn_combat_xp(int amount);

/// The nudge alone.
void bump_xp_bar();

}  // namespace vyx
