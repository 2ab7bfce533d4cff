#pragma once

#include "game/player/local_player.hpp"

namespace vyx {

/// The second local player, on a second pad and in the lower half of a split screen.
class obj_player2 final : public LocalPlayer {
public:
    obj_player2() : LocalPlayer(1) {}
};

/// Lets a second pad join by pressing Start. Player 1 runs it every step.
void check_player2_join();

/// Shows the other local player where this one lies, in the view being drawn.
void scr_player_help_me(LocalPlayer& downed);

}  // namespace vyx
