#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// A thrown thing that falls, bounces and spins. Its creator gives it a speed and a direction, which its
/// first step takes over.
class Prop : public Entity {
public:
    double v_speed = 0;
    double h_speed = 0;
    double rotate = 0;  ///< The angle at which it is drawn.

protected:
    explicit Prop(double prop_weight) : weight(prop_weight) {}

    /// One step of its motion.
    void scr_physic_step();

    /// The bounce of a prop that touches a solid before its first step.
    void scr_physic_collision_solid();

    /// Turns its picture towards its flight, as a launcher round does.
    void turn_to_flight();

    /// Whether it will meet the ground or a ceiling within three frames.
    bool about_to_land() const;

    const double weight;
};

}  // namespace vyx
