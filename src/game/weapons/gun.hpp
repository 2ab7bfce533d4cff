#pragma once

#include "engine/scene/entity.hpp"
#include "game/core/side.hpp"
#include "game/player/figure.hpp"
#include "game/weapons/weapon_table.hpp"

namespace vyx {

class Ally;
class obj_bullet;

/// What the guns of player 1, player 2 and the bots have in common; each keeps its own step.
///
/// The animation is the gun's state: the sprite says what it is doing, and at speed 0 it is idle.
/// `image_angle` is the aim, and `image_yscale` is -1 while it points left. It draws itself, with its
/// holder's sleeves.
class Gun : public Entity {
public:
    Handle<Ally> holder;
    WeaponCode weapon = Weapon::pistol;  ///< In hand, or the one last in hand while the katana is out.
    Ammunition bul;                      ///< In the magazines.
    bool canshoot = true;
    bool reload = false;  ///< A reload holds the fire.

    bool idle() const { return image_speed == 0; }
    Side facing() const { return side_of(image_yscale); }

    /// As it is shown, with the upgraded look.
    GunPose pose() const;

    /// Keeps the aim out of the half behind the holder.
    void limit_aim_to_facing();

    /// Back to the first frame, and idle.
    void stop_animation();

    /// Stops the animation and lets the gun fire and pump again.
    void make_ready();

protected:
    bool canclick = true;  ///< The Shotgun's pump has yet to throw out this shot's shell.

    /// Parks the animation while `paused`, and resumes it afterwards. Call it every step.
    void hold_animation(bool paused);

    /// Makes the shot's projectiles along the aim, throws out its casing and starts its burst. Sound,
    /// animation, recoil and the magazine are the caller's.
    void launch(const Shot& shot);

    /// Signs a new bullet with the shooter, the damage and whatever else depends on whose gun this is.
    virtual void prepare_bullet(obj_bullet& bullet, const Shot& shot);

    /// The same for one of a burst's later rounds, which the gun fires, sounds and pays for by itself.
    virtual void prepare_burst_bullet(obj_bullet& bullet);

    /// The burst is over, and the firing animation runs at its own speed again.
    virtual void on_burst_end() {}

    /// Throws out a casing at the gun. Player 1's gun lets the power-up arm them.
    virtual void eject(Casing casing);

    /// True once for each pump of the Shotgun, at the frame where its shell leaves.
    bool take_pump_click();
};

}  // namespace vyx
