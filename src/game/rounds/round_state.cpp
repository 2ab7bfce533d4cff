#include "engine/scene/queries.hpp"
#include "game/core/globals.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/rounds/power_ups.hpp"

namespace vyx {

bool pause_requested() {
    const auto* counter = find<obj_level_counter>();
    return counter && counter->ask;
}

void request_pause() {
    if (auto* counter = find<obj_level_counter>()) counter->ask = true;
}

bool accepts_play_input() {
    return !global().ask_question && !pause_requested();
}

int ammo_factor() {
    const auto* counter = find<obj_level_counter>();
    return counter && counter->double_ammo ? 2 : 1;
}

void scr_flash(Colour colour, double strength) {
    if (auto* counter = find<obj_level_counter>()) {
        counter->shot_color = colour;
        counter->shot_white = strength;
    }
}

BulletUpgrade bullet_upgrade() {
    const auto* counter = find<obj_level_counter>();
    return counter ? counter->powerup0 : BulletUpgrade::none;
}

bool shield_is_up() {
    const auto* counter = find<obj_level_counter>();
    return counter && counter->powerup3 > 0;
}

}  // namespace vyx
