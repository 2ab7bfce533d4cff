/*
 * Checks both perk slots; Perk::none matches whenever either slot is empty.
 */
#include "game/core/perks.hpp"

#include "game/core/globals.hpp"

namespace vyx {

bool scr_use_perk(Perk perk) {
    return global().perk_selected == perk || global().perk_selected2 == perk;
}

}  // namespace vyx
