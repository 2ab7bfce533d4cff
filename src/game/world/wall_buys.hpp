#pragma once

#include "engine/scene/entity.hpp"
#include "game/weapons/weapon_code.hpp"

namespace vyx {

class LocalPlayer;

/// A weapon for sale on a wall.
class obj_weapon_parent : public Entity {
public:
    Weapon weapon = Weapon::none;  ///< On offer.
    int ocost = 0;                 ///< Its price; refilling an upgraded copy costs double.
    int goodnes = 0;               ///< How highly bots rate it.

    /// A player touches it: it makes its offer, or hides if the player is down.
    void touched_by(const LocalPlayer& player);

    /// Fades out, and comes back 30 frames after the last call. For a downed player who lies by it.
    void hide_for_a_while();

    /// Comes back in the next frame if it is sold out. For a new round.
    void restock();
};

// Shops, which offer one of three weapons of a class and sell once a round.
class obj_pistol_pickup final : public obj_weapon_parent {};
class obj_smg_pickup final : public obj_weapon_parent {};
class obj_mg_pickup final : public obj_weapon_parent {};
class obj_shotguns_pickup final : public obj_weapon_parent {};
class obj_rifles_pickup final : public obj_weapon_parent {};

// Fixed buys, which always offer the same weapon.
class obj_pickup_rifle final : public obj_weapon_parent {};
class obj_pickup_uzi final : public obj_weapon_parent {};
class obj_pickup_mp5 final : public obj_weapon_parent {};
class obj_pickup_shotgun final : public obj_weapon_parent {};
class obj_pickup_ak final : public obj_weapon_parent {};
class obj_pickup_famas final : public obj_weapon_parent {};
class obj_pickup_chainsaw final : public obj_weapon_parent {};
class obj_pickup_heavygun final : public obj_weapon_parent {};

}  // namespace vyx
