/*
 * Works out how much hp a bullet takes, from the weapon table, the bought levels and the time it
 * has flown. Local hits are computed in full by `scr_bullet_damage`, while damage that a bullet
 * already carries goes through `scr_falloff_damage`, which only divides it.
 */
#include "game/weapons/damage.hpp"

#include "engine/engine.hpp"
#include "game/core/globals.hpp"
#include "game/rounds/zombie_body.hpp"
#include "game/weapons/customisation.hpp"
#include "game/weapons/weapon_table.hpp"

namespace vyx {

namespace {

double falloff_divisor(double falloff, double flight) {
    // Never below 1, so distance can't add damage. With a falloff of 0.05, a flight of 10 divides
    // by 1 and one of 40 by 2.
    return std::max(1.0, falloff * std::max(1.0, flight));
}

/// Carried damage fades as a local hit does, but for two weapons.
double carried_divisor(WeaponCode weapon, double flight) {
    if (weapon.upgraded()) return 1;
    if (weapon == Weapon::ggg_gannon) return falloff_divisor(1, flight);
    const double divisor = falloff_divisor(weapon_info(weapon.base()).hit.falloff, flight);
    const bool minigun_point_blank = weapon == Weapon::minigun && at_most(divisor, 1);
    // Dividing by 0.5 doubles the minigun's carried damage until falloff sets in.
    return minigun_point_blank ? 0.5 : divisor;
}

double customisation_share(Weapon weapon) {
    return scr_custom_weapons(weapon, Track::damage) * weapon_info(weapon).hit.per_level;
}

}  // namespace

double scr_bullet_damage(WeaponCode weapon, double flight, double bonus) {
    const Hit& hit = weapon_info(weapon.base()).hit;
    // The bonus is doubled along with the damage: 4 and 1 make 10 when upgraded. The bought levels
    // are added afterwards, undoubled.
    const double base = hit.damage > 0 ? (hit.damage + bonus) * (weapon.upgraded_gun() ? 2 : 1) : 0;
    return (base + customisation_share(weapon.base())) / falloff_divisor(hit.falloff, flight);
}

double scr_falloff_damage(WeaponCode weapon, double carried, double flight) {
    const double damage = carried / carried_divisor(weapon, flight);
    trace("DAMAGE= " + to_text(damage));
    return damage;
}

double scr_bullet_damage_ghost(Weapon weapon) {
    return weapon == Weapon::crossbow ? 0 : customisation_share(weapon);
}

double damage_bonus_against(const ZombieBody& zombie) {
    const bool spared =
        zombie.type == ZombieKind::tank || zombie.type == ZombieKind::doctor || zombie.is_walking_header();
    return spared ? 0 : global().temp_grip;
}

}  // namespace vyx
