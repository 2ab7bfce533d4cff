/*
 * Trades rank levels for permanent bonuses. act() checks ownership and rank and has the clerk
 * confirm, and take() then carries out the whole exchange. Happiness and Sacks Full pay out right
 * there; the others are only recorded as owned, for code elsewhere to look up, as budget() does
 * for Gun Specialist. A tile's index is also its `Overkill` number and its place in `bonuses`.
 */
#include "game/progression/tabs/overkill.hpp"

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/awards.hpp"
#include "game/core/guard.hpp"
#include "game/core/rank.hpp"
#include "game/core/unlocks.hpp"
#include "game/progression/purchase.hpp"
#include "game/progression/tab_drawing.hpp"

namespace vyx {

namespace {

constexpr int price_in_levels = 40;
constexpr int happiness_points = 500;

struct Bonus {
    std::string_view name;
    std::string_view description;
};

/// In the order of `Overkill`.
constexpr std::array<Bonus, 6> bonuses{{
    {"Gun Specialist",
     "It's always a good idea to have#a bit more firepower, eh?#"
     "(Instead of 5 total upgrade points, you get 8)"},
    {"Happiness", "Money buys you happiness, right?#(Gain 500VYX-Points)"},
    {"WarChest", "WC of things.#(??\?)"},
    {"Sacks Full", "Fill your sacks! #(Full inventory)"},
    {"Double the fun", "Why choose, when you can have both?#(Select 2 perks instead of 1)"},
    {"Bigger Pockets",
     "Because it's only logical to keep#your ammo in your pockets.#(Carry twice the amount of ammo)"},
}};

// Strictly greater, so that at least one level is left: 41 is enough and leaves 1, while 40 is
// refused.
bool rank_suffices() {
    return global().rank_level() > price_in_levels;
}

void fill_sacks() {
    for (int number = 0; number <= static_cast<int>(Item::spinner); ++number) {
        const auto item = static_cast<Item>(number);
        // Taking the larger value means that a stock already above full isn't cut down.
        set_stock(item, std::max(stock(item), full_stock));
    }
}

void take(Overkill bonus) {
    grant_overkill(bonus);
    if (bonus == Overkill::happiness) award_vyx_points(happiness_points);
    if (bonus == Overkill::sacks_full) fill_sacks();
    trade_ranks(price_in_levels);
    // Saved after the bonus, points, stock and ranks have changed, so that the profile is written
    // with both sides of the trade.
    scr_secure_save_profile();
    ring_up_sale();
}

}  // namespace

obj_overkill::obj_overkill()
    : GridTab({.count = bonuses.size(),
               .first_row_y = 168,
               .reach = emblem_reach,
               .pointer = Trigger::release,
               .pad = Trigger::press}) {}

void obj_overkill::act(int index) {
    const auto bonus = static_cast<Overkill>(index);
    // Ownership is tested before rank, so an owned bonus never gets the message about levels.
    if (owns_overkill(bonus)) return clerk.tell("You already have this!");
    if (!rank_suffices()) return clerk.tell("Sorry, you need to be atleast LVL41");
    const int level = global().rank_level();
    // Spells out the cost beforehand: a player at level 45 is told of a drop to 5.
    clerk.confirm(fmt::format("Are you sure? You're now LVL{}.#Picking \"{}\" WILL reset you back to LVL{}!",
                              level, bonuses[index].name, level - price_in_levels),
                  [bonus] { take(bonus); });
}

void obj_overkill::draw_icon(int index, Vec2 at) const {
    draw_emblem(spr_overkill, index, at, Colour::grey);
    // The tick takes precedence over the lock, since paying for a bonus often leaves the rank too
    // low for another.
    if (owns_overkill(static_cast<Overkill>(index))) {
        draw_tick(at);
    } else if (!rank_suffices()) {
        draw_lock(at);
    }
}

void obj_overkill::draw_caption() const {
    draw_name_and_text(bonuses[cursor].name, bonuses[cursor].description);
}

}  // namespace vyx
