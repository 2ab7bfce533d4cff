#pragma once

#include <string_view>

namespace vyx {

/// Adds experience and stores it. From rank 10 on, easy games and custom maps earn none.
void scr_get_xp(int amount);

/// One rank up, with its experience started afresh, and stores it. The rewards are the caller's.
void promote_rank();

/// Gives up that many ranks for an overkill bonus, starts the experience afresh, and stores it.
void trade_ranks(int levels);

/// Stores `rank_level` and `rank_xp` in the profile.
void store_rank();

/// The experience at which the current rank is left behind.
int xp_for_next_rank();

/// "nobody", "recruit", and so on.
std::string_view rank_title(int rank_level);

}  // namespace vyx
