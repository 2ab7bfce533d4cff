#pragma once

#include <optional>

#include "engine/assets/ids.hpp"
#include "engine/math/geometry.hpp"

namespace vyx {

// For arms that are bent by geometry. The guns in play have theirs drawn into their frames instead.

/// How a gun is held, in the coordinates of its picture.
struct ArmRig {
    SpriteId math_sprite = SpriteId::none;  ///< The picture that the points are measured in.
    Vec2 arm_pos;                           ///< The shoulder.
    Vec2 arm[2];                            ///< The trigger hand and the supporting hand.
    double arm_length[2]{};                 ///< The upper arm and the forearm.
    double recoil_amount = 0;               ///< How far a shot pushes the gun back.
    int recoil_image = 0;                   ///< The frame in which it does.
};

/// Empty for a gun that has no rig.
std::optional<ArmRig> scr_gun_animations(SpriteId gun);

/// The angle opposite side `c` of a triangle, in degrees. Sides that do not meet give 0 or 180.
double scr_triangle_angle(double a, double b, double c);

}  // namespace vyx
