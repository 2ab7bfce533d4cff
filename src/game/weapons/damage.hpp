#pragma once

#include "game/weapons/weapon_code.hpp"

namespace vyx {

class ZombieBody;

// A bullet's `flight` is its age in thirtieths of a second.

/// What a local player's bullet takes from a zombie. `bonus` is the damage power-up's.
double scr_bullet_damage(WeaponCode weapon, double flight, double bonus);

/// What is left of the damage that a bot's or a peer's bullet carries. An upgraded code loses nothing.
double scr_falloff_damage(WeaponCode weapon, double carried, double flight);

/// The customisation's share of the damage that a bullet carries to the peers.
double scr_bullet_damage_ghost(Weapon weapon);

/// The damage power-up's bonus against this zombie. The tank, a doctor and a walking header are spared.
double damage_bonus_against(const ZombieBody& zombie);

}  // namespace vyx
