/*
 * Changes the point balance and hands out trophies, writing each change to storage at once.
 * Payments, rewards and purchases all pass through award_vyx_points, which keeps the balance, the
 * profile and the guard in step.
 */
#include "game/core/awards.hpp"

#include "engine/engine.hpp"
#include "game/core/globals.hpp"
#include "game/core/guard.hpp"
#include "game/core/ini_store.hpp"
#include "game/core/profile.hpp"
#include "game/core/rank.hpp"
#include "game/progression/points_popup.hpp"
#include "game/rounds/goals.hpp"

namespace vyx {

void award_vyx_points(int amount) {
    // A negative amount is a payment. The sum saturates, so a large award cannot wrap round.
    global().vyx_points_ = saturating_sum(global().vyx_points_, amount);
    scr_ini_write_real("rank", "points", global().vyx_points());
    store_rank();  // The guard holds the rank too, and the two files must agree.
    scr_secure_save_profile();
}

void award_vyx_points_with_popup(int amount) {
    award_vyx_points(amount);
    create<obj_vyx_points_ingame>(view().centre()).coins = amount;
}

bool spend_vyx_points(int price) {
    // A price equal to the balance is allowed and leaves 0.
    if (global().vyx_points() < price) return false;
    award_vyx_points(-price);
    return true;
}

void award_trophy(Trophy trophy) {
    if (owns_trophy(trophy)) return;
    const int number = static_cast<int>(trophy);
    // Marked as owned before anything is paid, so a repeated call stops at the check above.
    global().trophy.at(number) = true;
    scr_ini_write_real("trophys", std::to_string(number), 1);
    scr_create_trophy(trophy);

    const TrophyInfo& info = trophy_info(trophy);
    if (info.fanfare == Fanfare::banner) {
        award_vyx_points(info.reward);
    } else {
        award_vyx_points_with_popup(info.reward);
    }
    if (info.fanfare == Fanfare::milestone) scr_save_profile();
}

void unlock_achievement(Trophy trophy) {
    const std::string_view name = trophy_info(trophy).achievement;
    // Steam is asked about the achievement only once the refresh reports it ready.
    if (refresh_steam_api() && !steam().has_achievement(name)) steam().set_achievement(name);
}

}  // namespace vyx
