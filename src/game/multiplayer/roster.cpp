#include "game/multiplayer/roster.hpp"

#include "engine/system/shared.hpp"
#include "game/multiplayer/session.hpp"
#include "game/rounds/zombie.hpp"

namespace vyx {

Roster& roster() {
    return shared<Roster>();
}

void credit_roster_kill(obj_zombie& zombie, int slot) {
    if (zombie.killed || !in_multiplayer()) return;
    zombie.killed = true;
    ++roster()[slot].kills;
}

}  // namespace vyx
