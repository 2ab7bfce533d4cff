#pragma once

#include "engine/gfx/colour.hpp"
#include "engine/math/geometry.hpp"

namespace vyx {

/// Makes the four particle types. Once a run of the program.
void scr_particle_effects_init();

/// Fits their speeds and lives to the frame rate. At the start of each game.
void rescale_particles();

/// Splashes of a hit (`blood`), flying between two directions.
void burst_blood(Vec2 at, double min_direction, double max_direction, int count);

/// The splashes of a shot's hit, within a few degrees of its heading.
void burst_blood_along(Vec2 at, double heading);

/// Fine drops from a neck (`blood1`).
void burst_blood_drops(Vec2 at, double min_direction, double max_direction, int count);

/// Rising fire (`part_fire`).
void burst_fire(Vec2 at, int count);

/// The Flamer's jet (`part_flamer`), fading from `colour` to red.
void burst_flamer(Vec2 at, Colour colour, int count);

}  // namespace vyx
