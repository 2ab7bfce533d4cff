#pragma once

#include <string_view>

#include "game/core/trophies.hpp"

namespace vyx {

/// Sends a trophy's banner across the view and sets its achievement. `award_trophy` calls it. Custom maps
/// have neither.
void scr_create_trophy(Trophy trophy);

/// Awards the trophies that depend on a count in this game. Player 1 runs it every 60 frames.
void scr_player_trophys();

/// Sets `task` to today's mission, drawing a new one if need be; empties it if today's is done.
void offer_daily_mission();

bool daily_mission_done();

/// Pays today's mission if it has been met. Player 1 runs it every 60 frames.
void scr_daily_ingame();

}  // namespace vyx
