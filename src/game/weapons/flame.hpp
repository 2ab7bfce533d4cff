#pragma once

#include "engine/scene/entity.hpp"
#include "game/weapons/shot_owner.hpp"

namespace vyx {

/// A puff of the Flamer's jet, or a fire on the floor.
class obj_flame final : public Entity, public ShotOwner {
public:
    obj_flame() : ShotOwner{.shooter = Shooter::local_player} {}

    bool shooted = true;  ///< From a gun: hidden while it overlaps its shooter.
    bool floor_flame = false;

    /// Ends it in that many frames.
    void burn_for(double frames);

    /// Turns it into the upgraded Flamer's hotter blue in the next frame.
    void upgrade_soon();
};

/// A fire that sinks to the floor and burns there; the lower its alpha, the shorter.
obj_flame& light_floor_fire(Vec2 at, double alpha = 1);

}  // namespace vyx
