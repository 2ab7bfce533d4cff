/*
 * Keeps the rank and its experience: each change is made in the globals and then written to the
 * profile by store_rank, so the two stay in step. The rest works out the next threshold and a
 * title from the rank level.
 */
#include "game/core/rank.hpp"

#include <algorithm>
#include <array>

#include "engine/math/numbers.hpp"
#include "game/core/globals.hpp"
#include "game/core/ini_store.hpp"
#include "game/core/unlocks.hpp"

namespace vyx {

void scr_get_xp(int amount) {
    constexpr int first_earnest_rank = 10;
    const bool practice = on_easy() || in_room(room_editor_play);
    if (practice && global().rank_level() >= first_earnest_rank) return;
    global().rank_xp_ = saturating_sum(global().rank_xp_, amount);
    store_rank();
}

void promote_rank() {
    global().rank_level_ = saturating_sum(global().rank_level_, 1);
    global().rank_xp_ = 1;
    store_rank();
}

void trade_ranks(int levels) {
    global().rank_level_ -= levels;
    global().rank_xp_ = 2;
    store_rank();
}

void store_rank() {
    scr_ini_write_real("rank", "level", global().rank_level());
    scr_ini_write_real("rank", "XP", global().rank_xp());
}

int xp_for_next_rank() {
    const double steps = global().rank_level() + 2.0 + overkill_count();
    // Computed in double, so squaring a high level cannot overflow an int. Rank 10 with two
    // overkills needs 14 * 14 * 5 = 980.
    return round_even(steps * steps * 5);
}

std::string_view rank_title(int rank_level) {
    constexpr int ranks_per_title = 5;
    constexpr std::array titles{"nobody",       "recruit",        "soldier",
                                "butcher",      "serial killer",  "blood waster",
                                "crazy madman", "get a life....", "God, I assume?"};
    // Rank 12 gives 12 / 5 = 2, "soldier"; from rank 40 on the last title stays.
    return titles[std::clamp<int>(rank_level / ranks_per_title, 0, titles.size() - 1)];
}

}  // namespace vyx
