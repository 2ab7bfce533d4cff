#include "game/rounds/rewards.hpp"

#include "engine/scene/queries.hpp"
#include "game/core/globals.hpp"
#include "game/core/rank.hpp"
#include "game/rounds/hud/hud.hpp"
#include "game/rounds/level_counter.hpp"

namespace vyx {

void scr_add_points(int points) {
    global().points += points;
}

void scr_add_money(double amount) {
    global().money += amount;
}

void earn_combat_xp(int amount) {
    if (in_challenge()) return;
    scr_get_xp(amount);
    bump_xp_bar();
}

void bump_xp_bar() {
    if (auto* counter = find<obj_level_counter>()) counter->hud().panels.bump_xp();
}

}  // namespace vyx
