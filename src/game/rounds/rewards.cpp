/*
 * Changes the score, the two local purses and combat experience, all kept in global state except
 * for the HUD's bar, which is reached through the level counter.
 */
#include "game/rounds/rewards.hpp"

#include <algorithm>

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
    global().money_ += amount;
}

void start_purses(double amount) {
    global().money_ = global().money2_ = amount;
}

void clear_debts() {
    Globals& game = global();
    game.money_ = std::max(game.money_, 0.0);
    game.money2_ = std::max(game.money2_, 0.0);
}

// Writes the rounded figure back, so the fraction is gone for good: 56.67 becomes 57. Any number
// but 0 picks the second purse.
int round_purse(int purse) {
    double& cash = purse == 0 ? global().money_ : global().money2_;
    const int rounded = round_even(cash);
    cash = rounded;
    return rounded;
}

void earn_combat_xp(int amount) {
    if (in_challenge()) return;
    scr_get_xp(amount);
    bump_xp_bar();
}

// Without a level counter there is no bar to nudge, and the call does nothing.
void bump_xp_bar() {
    if (auto* counter = find<obj_level_counter>()) counter->hud().panels.bump_xp();
}

}  // namespace vyx
