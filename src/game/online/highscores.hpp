#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// The online table of a map's best CHALLENGE scores.
class obj_highscores final : public Entity {};

/// Opens the table of the built-in map with that index.
void show_highscores(int map);

/// Submits this game's score under the player's name, and opens the map's table.
void scr_highscore_send();

}  // namespace vyx
