#pragma once

#include "engine/scene/queries.hpp"
#include "game/rounds/level_counter.hpp"

namespace vyx {

/// One of the keys bound for this game, such as `&obj_level_counter::use_key`.
using PlayKey = Key obj_level_counter::*;

inline bool play_key_held(PlayKey key) {
    const auto* counter = find<obj_level_counter>();
    return counter && key_held(counter->*key);
}

inline bool play_key_pressed(PlayKey key) {
    const auto* counter = find<obj_level_counter>();
    return counter && key_pressed(counter->*key);
}

}  // namespace vyx
