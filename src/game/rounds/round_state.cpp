/*
 * Answers questions about the running round, and passes changes on, for callers that hold no level
 * counter themselves. The state lives in that counter, which is looked up anew at each call. In a
 * room without one, requests are dropped and queries fall back to a default, such as no pause and
 * no bullet upgrade.
 */
#include "engine/scene/queries.hpp"
#include "game/core/globals.hpp"
#include "game/core/unlocks.hpp"
#include "game/multiplayer/chat.hpp"
#include "game/multiplayer/session.hpp"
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

bool foot_of_view_taken() {
    return in_multiplayer() && (pause_requested() || chat_box_open());
}

int ammo_factor() {
    // A gun may be placed before the controller, and is filled at once.
    const auto* counter = find<obj_level_counter>();
    // Once a counter exists, its double_ammo alone decides; the unlock is asked only before that.
    return (counter ? counter->double_ammo : owns_overkill(Overkill::bigger_pockets)) ? 2 : 1;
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

void start_timed_power_up(PowerUp kind) {
    if (auto* counter = find<obj_level_counter>()) counter->start_power_up(kind);
}

PathGrid* path_grid() {
    auto* counter = find<obj_level_counter>();
    // The grid belongs to the counter, so callers must allow for null and should not keep the
    // pointer beyond the counter's life.
    return counter ? &counter->grid() : nullptr;
}

}  // namespace vyx
