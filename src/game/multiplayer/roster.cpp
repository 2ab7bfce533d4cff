/*
 * Keeps the one shared roster, and credits a zombie's death to one slot at most.
 */
#include "game/multiplayer/roster.hpp"

#include <algorithm>

#include "engine/system/shared.hpp"
#include "game/multiplayer/session.hpp"
#include "game/rounds/zombie.hpp"

namespace vyx {

Roster& roster() {
    return shared<Roster>();
}

bool is_developer(std::string_view name) {
    constexpr std::array<std::string_view, 2> developer_names{"VYX", "Revenax"};
    return std::ranges::count(developer_names, name) > 0;
}

void credit_roster_kill(obj_zombie& zombie, int slot) {
    if (zombie.killed || !in_multiplayer()) return;
    // Marks the zombie as counted, so that a second claim returns above.
    zombie.killed = true;
    ++roster()[slot].kills;
}

}  // namespace vyx
