#pragma once

#include "engine/assets/ids.hpp"

namespace vyx {

/// Frames from what a player remarks on, a purchase, a pick-up or a kill, to the remark.
inline constexpr int remark_delay = 5;

/// Gives a new player 1 a voice, which soon says one of the room's opening lines.
void create_player_voice();

/// Has player 1 say a line in `delay` frames, unless it was the last one said. A newer request replaces it.
void scr_player_talk(SoundId line, int delay);

/// The same, one time in five.
void scr_player_talk_choose(SoundId line, int delay);

}  // namespace vyx
