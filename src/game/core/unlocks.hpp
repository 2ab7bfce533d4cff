#pragma once

#include <array>

#include "game/weapons/weapon_code.hpp"

namespace vyx {

// What the player room sells and a game puts to use. All of it is read from the profile on every call.

/// The numbers are those of the profile's `skill` keys.
enum class Skill {
    gun_expert = 1,
    melee_fighter = 2,
    medic = 3,
    money_finder = 4,
    lucky_bastard = 5,
    sponsor = 6,
    runner = 7,
    handyman = 8,
};

int skill_level(Skill skill);
void set_skill_level(Skill skill, int level);

/// The prestige bonuses, numbered by their place in the profile's flag string.
enum class Overkill {
    gun_specialist = 0,
    happiness = 1,
    war_chest = 2,  ///< Three free fridge buys a game.
    sacks_full = 3,
    double_the_fun = 4,  ///< A second perk slot.
    bigger_pockets = 5,  ///< Double ammunition.
};

bool owns_overkill(Overkill bonus);
void grant_overkill(Overkill bonus);
int overkill_count();

/// Consumables: the accessories in the order of their keys, then what only the workbench makes.
enum class Item {
    dual_pistols,
    rotten_meat,
    molotovs,
    gun_turret,
    plasma_turret,
    rocket_turret,
    barricade,
    explosive_barricade,
    land_mine,
    fridgenator,
    desert_eagle,
    flame_trap,
    security_bot,
    plasma_bot,
    plasma_shield,
    health_pack,
    spinner,
};

/// The most of one item that can be bought. Crafting knows no limit.
inline constexpr int full_stock = 10;

int stock(Item item);
void set_stock(Item item, int count);

/// Takes one from the stock. False if there was none.
bool use_stock(Item item);

/// The numbers are those of the profile's keys and the frames of the pickup.
enum class Material { scrap = 0, rag = 1, ammo = 2, plasma = 3, chip = 4, alcohol = 5 };

inline constexpr int material_count = 6;

int stock(Material material);
void set_stock(Material material, int count);

/// The weapons that must be bought before a map offers them, in the order of the profile's keys.
inline constexpr std::array special_weapons{Weapon::awp, Weapon::crossbow, Weapon::megu, Weapon::ggg_gannon,
                                            Weapon::bg,  Weapon::rpg,      Weapon::dom};

/// True also for every weapon that is not special.
bool weapon_unlocked(Weapon weapon);
void unlock_weapon(Weapon weapon);

}  // namespace vyx
