#pragma once

namespace vyx {

class Entity;

/// What gravity adds to a fall speed in a frame, at 30 frames a second.
inline constexpr double fall_pull = 0.5;

/// The speed of a long fall, in units a frame at 30 frames a second.
inline constexpr double fall_speed_cap = 10;

/// A fall ends with steps of this size down to the ground.
inline constexpr double landing_step = 0.5;

/// One step of gravity and vertical motion for whatever keeps its own fall speed. The speed is capped first.
/// A fall ends within half a unit of the ground, and a rise at a ceiling. It looks for them `v_speed` times
/// `foresight` ahead: by default as far as it is about to move.
void fall_one_step(Entity& body, double& v_speed, bool in_air, double max_speed, double foresight);
void fall_one_step(Entity& body, double& v_speed, bool in_air, double max_speed);

}  // namespace vyx
