#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/weapons/weapon_code.hpp"

namespace vyx {

/// What can be improved on a weapon. The numbers are part of the profile's keys.
enum class Track { damage = 1, accuracy = 2, reload_speed = 3, shooting_speed = 4 };

inline constexpr std::array all_tracks{Track::damage, Track::accuracy, Track::reload_speed,
                                       Track::shooting_speed};

/// Customisation ids run from 0 to one below this.
inline constexpr int customisable_count = 23;

struct Customisable {
    Weapon weapon = Weapon::none;
    std::string_view name;  ///< As the customisation screen shows it.
};

Customisable customisable(int id);

/// A weapon's customisation id. Empty for a weapon that has none, and for every upgraded one.
std::optional<int> scr_get_weapon_id(WeaponCode code);

/// The level bought, from the profile. 0 where `scr_get_weapon_id` finds no id.
int scr_custom_weapons(WeaponCode code, Track track);

void set_custom_level(Weapon weapon, Track track, int level);

/// Counts a kill towards the favourite weapon.
void count_weapon_kill(Weapon weapon);

/// The weapon with the most kills, the later of two that tie; the pistol if there are none.
Weapon scr_fav_weapon();

}  // namespace vyx
