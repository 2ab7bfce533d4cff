#pragma once

#include "engine/scene/entity.hpp"
#include "game/weapons/projectile_kinds.hpp"
#include "game/weapons/shot_owner.hpp"
#include "game/weapons/weapon_code.hpp"

namespace vyx {

class PlayerGun;

/// The flight of a bullet, real or a look-alike: it bounces off walls and doors, and ends at player-only
/// blocks and at the room's edges.
class BulletBody : public Entity, public ShotOwner {
public:
    BulletKinds kinds;
    WeaponCode wpn = Weapon::pistol;
    int own_hp = 1;     ///< The zombies that it may hit; it flies on only through those that it kills.
    int bounce_hp = 1;  ///< The walls that it may touch; it ends at the last.

protected:
    /// The blood of a hit, as the options allow.
    void spray_blood() const;

    /// A line back to where it was a frame ago, fading from `colour` to white.
    void draw_tracer(Colour colour) const;

    void draw_blade() const;
};

/// Anything fired in a straight line, from a pellet to a rocket. Its creator fills it in, and it then sets
/// itself up, announces itself and flies.
class obj_bullet final : public BulletBody {
public:
    double damage = 0;  ///< Counts for bots and peers. A local player's hit is worked out from `damage_from`.
    Handle<PlayerGun> damage_from;  ///< Player 1's gun, unless set.
    bool legdamage = false;
    double ori_dir = 0;  ///< The aim about which a local player's bullet spreads.
};

}  // namespace vyx
