#pragma once

#include <string_view>

namespace vyx {

/// The numbers are the profile's keys and the frames of the trophy sheet.
enum class Trophy {
    poppin_heads = 0,
    medic = 1,
    im_rich = 2,
    bloodwaster = 3,
    meaty_strike = 4,
    massacre = 5,
    rank_10 = 6,
    rank_30 = 7,
    one_hour = 8,
    five_hours = 9,
    ten_hours = 10,
    fifteen_hours = 11,
    back_in_the_grave = 12,
    told_you_to_get_back = 13,
    hack_n_slash = 14,
    tank_dispencer = 15,
    you_smell_that = 16,
    ima_fire_lazorh = 17,
    mah_boomstick = 18,
    freeman = 19,
    dumbass = 20,
    u_stuck = 21,
    hide_and_seek = 22,
    air_kill = 23,
    taxidermy = 24,
    feeling_sick = 25,
    getting_colder = 26,
    black_friday = 27,
    sacrilege = 28,
    rocket_scientist = 29,
    showdown = 30,
};

inline constexpr int trophy_count = 31;

/// What happens when a trophy is won, besides its payment.
enum class Fanfare {
    banner,     ///< The banner alone.
    popup,      ///< The banner, then a popup with the reward.
    milestone,  ///< Both, and the packed profile string is refreshed.
};

struct TrophyInfo {
    std::string_view banner;       ///< Shown in play when it is won.
    std::string_view achievement;  ///< Its name on Steam.
    std::string_view title;        ///< Its name in the player room.
    int reward = 0;                ///< VYX-Points.
    Fanfare fanfare = Fanfare::popup;
};

const TrophyInfo& trophy_info(Trophy trophy);

bool owns_trophy(Trophy trophy);

}  // namespace vyx
