/*
 * Holds the table of gun rigs, looked up by sprite, and the triangle formula for bending an arm.
 */
#include "game/core/arm_rig.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "assets/sprites.hpp"

namespace vyx {

namespace {

constexpr ArmRig rig(SpriteId gun, Vec2 trigger_hand, Vec2 supporting_hand, double recoil) {
    return {.math_sprite = gun,
            .arm_pos = {0, -6},
            .arm = {trigger_hand, supporting_hand},
            .arm_length = {12, 12},
            .recoil_amount = recoil,
            .recoil_image = 1};
}

constexpr std::array rigs{
    rig(spr_handgun, {16, 2}, {16, 4}, 2), rig(spr_mp5k, {10, 4}, {19, 3}, 1),
    rig(spr_ak47, {9, 4}, {21, 2}, 2),     rig(spr_rifle, {8, 4}, {21, 2}, 3),
    rig(spr_shotgun, {8, 4}, {22, 2}, 5),
};

}  // namespace

std::optional<ArmRig> scr_gun_animations(SpriteId gun) {
    // A linear search that returns a copy, so callers can alter their rig without touching the
    // table.
    const auto found = std::ranges::find(rigs, gun, &ArmRig::math_sprite);
    return found != rigs.end() ? std::optional(*found) : std::nullopt;
}

double scr_triangle_angle(double a, double b, double c) {
    const double divisor = 2 * std::abs(a) * b;
    // A side of length 0 would divide by zero.
    if (divisor == 0) return 0;
    // The law of cosines: sides 3, 4 and 5 give a cosine of 0 and so 90 degrees. Clamping keeps
    // acos from returning NaN.
    return std::acos(std::clamp((a * a + b * b - c * c) / divisor, -1.0, 1.0)) * 180 / std::numbers::pi;
}

}  // namespace vyx
