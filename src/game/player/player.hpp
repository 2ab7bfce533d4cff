#pragma once

#include "game/player/local_player.hpp"

namespace vyx {

/// Player 1. There is one in every room that is played in, and it lasts as long as the room.
class obj_player final : public LocalPlayer {
public:
    obj_player() : LocalPlayer(0) {}

    bool died = false;         ///< The game is over for this player.
    bool in_elevator = false;  ///< Safe from zombies until the doors open again.
    bool green_key = false;    ///< Held for all players.
    bool dual_wield = false;
    bool molo = false;  ///< Grenades are molotovs.
    bool immortal = false;
    bool in_debug = false;
    double power_shield = 0;   ///< The radius of the shield bubble.
    Side mp_dir = Side::none;  ///< The way it moved in this step.

    int shots = 1;  ///< In all games.
    int hits = 1;
    int headshots = 0;    ///< In this game.
    int start_kills = 0;  ///< The lifetime kills when this game began.
    bool daily_done = true;

    /// Stands up again in that many frames, if the remote player in slot `reviver` is alive by then.
    void revive_from_afar(int reviver, double frames);
};

/// Whether player 1 has the debug mode on.
bool in_debug_mode();

/// Shakes player 1's view, if there is a player 1.
void shake_view(double amount);

}  // namespace vyx
