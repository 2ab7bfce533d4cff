#pragma once

#include <optional>

#include "engine/scene/entity.hpp"
#include "game/core/side.hpp"
#include "game/player/figure.hpp"
#include "game/weapons/weapon_table.hpp"

namespace vyx {

class Ally;
class obj_bullet;
class obj_flame;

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

    /// The weapon in hand, idle. A gun's own create handler calls this first.
    void on_create() override;
    void on_draw() override;

    /// The table's row for the weapon in hand.
    const WeaponInfo& info() const { return weapon_info(weapon.base()); }

    /// Whether the sprite is the weapon's reload.
    bool showing_reload() const;

    /// Parks the animation while `paused`, and resumes it afterwards. Call it every step.
    void hold_animation(bool paused);
    bool animation_parked() const { return last_speed != 0; }

    /// Makes the shot's projectiles along the aim, throws out its casing and starts its burst. Sound,
    /// animation, recoil and the magazine are the caller's. Returns the last bullet made, if any.
    obj_bullet* launch(const Shot& shot);

    /// One puff of the Flamer's jet, along the aim.
    obj_flame& spray_flame(double flame_speed);

    /// Takes the shot's rounds from the magazine, or as many of them as are left.
    void spend_rounds(const Shot& shot);

    /// Signs a new bullet with the shooter and whatever else depends on whose gun this is. It has the shot's
    /// kind, pierce and damage already, and flies along the aim; a pellet has `legdamage` and is fanned out.
    virtual void prepare_bullet(obj_bullet& /*bullet*/, const Shot& /*shot*/) {}

    /// The same for one of a burst's later rounds, which the gun fires, sounds and pays for by itself. It
    /// carries 1 damage.
    virtual void prepare_burst_bullet(obj_bullet& /*bullet*/) {}

    /// The burst is over, and the firing animation runs at its own speed again.
    virtual void on_burst_end() {}

    /// Drops the rounds of a burst that are still to come.
    void cancel_burst();

    /// Throws out the casing of a shot. Only the players' guns do.
    virtual void eject(Casing /*casing*/) {}

    /// True once for each pump of the Shotgun, at the frame where its shell leaves.
    bool take_pump_click();

    /// Shows the loaded weapon, ready to fire.
    void finish_reload();

private:
    obj_bullet& make_bullet(Vec2 at, double heading);
    obj_bullet& fire_bullet(const Shot& shot, bool pellet);
    obj_bullet& fire_pellets(const Shot& shot);
    obj_bullet& fire_blade_and_pellets(const Shot& shot);
    void fire_launcher_round();
    void fire_burst_round();
    void pay_for_burst_round();

    double last_speed = 0;                    ///< Of the parked animation.
    int burst = 0;                            ///< The burst goes on while this is above 1.
    std::optional<double> speed_after_burst;  ///< Set while a burst has taken over the animation.

    Alarm next_burst_round{this, &Gun::fire_burst_round, 4};
};

}  // namespace vyx
