#pragma once

#include "engine/scene/entity.hpp"
#include "game/weapons/shot_owner.hpp"

namespace vyx {

class PlayerGun;
class obj_ghost_zombie;
class obj_zombie;

/// The frames that a puff of the Flamer's jet lasts.
inline constexpr double shot_flame_life = 15;

/// A puff of the Flamer's jet, or a fire on the floor.
class obj_flame final : public Entity, public ShotOwner {
public:
    obj_flame() : ShotOwner{.shooter = Shooter::local_player} {}

    bool shooted = true;  ///< From a gun: hidden while it overlaps its shooter.
    bool floor_flame = false;
    bool molo = false;          ///< Shrinks away.
    bool dragonbreath = false;  ///< Fades slowly.

    /// Ends it in that many frames.
    void burn_for(double frames) { life.set(frames); }

    /// Turns it into the upgraded Flamer's hotter blue in the next frame.
    void upgrade_soon() { upgrading.set(1); }

private:
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_destroy() override;

    void admit();
    void announce_flame();
    void turn_blue() { upgrade = true; }
    void burn_on_floor();
    void die_down();
    void burn_out();

    void hit_wall();
    void hit_door() { destroy(); }
    void hide_in_player();
    void hide_in_gun(PlayerGun& gun);
    void burn(obj_zombie& zombie);
    void burn_look_alike(obj_ghost_zombie& zombie);

    bool upgrade = false;  ///< It burns blue, and hotter.
    bool counted = false;  ///< It is among the live flames that the cap limits.

    Alarm life{this, &obj_flame::burn_out};
    Alarm upgrading{this, &obj_flame::turn_blue};
    Alarm announcing{this, &obj_flame::announce_flame};
    Alarm admission{this, &obj_flame::admit};
};

/// A fire that sinks to the floor and burns there; the lower its alpha, the shorter.
obj_flame& light_floor_fire(Vec2 at, double alpha = 1);

}  // namespace vyx
