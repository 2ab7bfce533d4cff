#pragma once

#include "engine/scene/queries.hpp"

namespace vyx {

/// Restart or quit, after the last death.
class obj_dead_buttons final : public Entity {};

/// Creates the two buttons.
void show_death_buttons();

inline bool death_screen_up() {
    return exists<obj_dead_buttons>();
}

}  // namespace vyx
