#pragma once

#include <string_view>

#include "game/weapons/weapon_code.hpp"

namespace vyx {

class LocalPlayer;

/// A weapon as a wall or the fridge hands it over.
struct WeaponGrant {
    Weapon weapon = Weapon::none;
    std::string_view banner;
    int magazine = 0;
    int reserve = 0;
    bool tops_up = false;  ///< The reserve is added to what is left, and does not replace it.
    bool arms = true;      ///< The gun may fire at once.
};

/// Puts the weapon into the player's hand, in the form that the gun takes it (`PlayerGun::form_of`). A slot
/// that holds it, plain or upgraded, is only refilled.
/// Otherwise it goes into the second slot if that is empty or the katana is out, and else replaces the weapon
/// in hand.
void give_weapon(LocalPlayer& player, const WeaponGrant& grant);

/// Whether either of the player's slots holds exactly this. False without a player or a gun.
bool carries(const LocalPlayer* player, WeaponCode code);

/// The same for the weapon, plain or upgraded.
bool carries_any(const LocalPlayer* player, Weapon weapon);

/// The name of a new weapon, across the player's view.
void show_weapon_banner(const LocalPlayer& player, std::string_view name);

}  // namespace vyx
