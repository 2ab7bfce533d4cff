#pragma once

#include "game/player/ally.hpp"

namespace vyx {

/// Marks where the bots start.
class obj_bot_creator final : public Entity {};

/// A companion that the computer plays.
class obj_bot final : public Ally {
public:
    int number = 1;                  ///< 1 to 3: whose clothes and name it has.
    bool search_for_player = false;  ///< Walks the path grid to a player who is down.
};

/// Creates the chosen number of bots at each marker, and removes the marker.
void create_bots();

/// Sends every standing bot to the help of a downed player.
void call_bots_for_help();

/// The marker that leads to a downed bot, for the view being drawn.
void scr_draw_help_me_arrow(const obj_bot& bot);

/// The pointer to a bot that is coming to help from out of sight.
void scr_draw_help_u_arrow(const obj_bot& bot);

}  // namespace vyx
