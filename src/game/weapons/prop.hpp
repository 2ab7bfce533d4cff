#pragma once

#include "engine/scene/entity.hpp"
#include "game/core/falling.hpp"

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

    /// One step of a prop that does not bounce. True if it has come down, or would meet a ceiling.
    bool step_until_impact();

    /// In place of a step: it stays where it is, and keeps its speeds for later.
    void take_over_motion();

    /// The bounce of a prop that touches a solid before its first step.
    void scr_physic_collision_solid();

    /// From `on_create`: has that bounce happen at doors and at the ground.
    void bounce_off_solids();

    /// Pushes two props apart that have come to rest on each other, unless this one lies on an `Obstacle`.
    template <class Obstacle>
    void scr_physic_collision_other(Prop& other) {
        push_apart(other, meeting<Obstacle>() != nullptr);
    }

    /// Turns its picture towards its flight, as a launcher round does.
    void turn_to_flight();

    /// Whether it will meet the ground or a ceiling within three frames.
    bool about_to_land() const;

    /// Its own picture, turned by `rotate`.
    void draw_turned(Vec2 at, double alpha) const;

    virtual void play_bounce_sound() const;

    /// Divides the speed with which it leaves a solid that it touches, and sets how far apart two props are
    /// pushed.
    const double weight;
    double fall_gravity = fall_pull;
    double max_spin = 10;  ///< Degrees a frame.

private:
    void apply_gravity();
    void move_vertically();
    void rebound();
    void roll();
    void push_apart(Prop& other, bool obstructed);
};

}  // namespace vyx
