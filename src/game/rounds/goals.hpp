#pragma once

#include <array>
#include <string_view>

#include "game/core/trophies.hpp"

namespace vyx {

/// Sends a trophy's banner across the view and sets its achievement. `award_trophy` calls it. Custom maps
/// have neither.
void scr_create_trophy(Trophy trophy);

/// Awards the trophies that depend on a count in this game. Player 1 runs it every 60 frames.
void scr_player_trophys();

/// The scores that a CHALLENGE must pass for bronze, silver, gold and the best of the best.
inline constexpr std::array medal_scores{2000, 4000, 6000, 8000};
/// Gives the medals that the score has earned since `cur_cha`, the highest of this game, and raises that.
void scr_challenges(int& cur_cha);

/// Sets `task` to today's mission, drawing a new one if need be; empties it if today's is done.
void offer_daily_mission();

bool daily_mission_done();

/// Pays today's mission if it has been met. Player 1 runs it every 60 frames.
void scr_daily_ingame();

}  // namespace vyx
