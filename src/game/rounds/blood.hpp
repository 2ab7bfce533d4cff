#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// A stain that spreads, stays for a while and shrinks away. It ages faster out of view.
class BloodDecal : public Entity {
protected:
    /// What sets one kind of stain apart.
    struct Habits {
        int cap = 0;        ///< It is refused if that makes more stains and heads than this.
        double life = 0;    ///< In ticks.
        double period = 0;  ///< Frames between two ticks.
        double spread = 0;  ///< How much of the way to its full size it grows in a tick.
    };

    /// Starts it off, or ends it if the options or the cap refuse it.
    void begin(const Habits& own_habits);

    virtual void resize(double new_scale) = 0;

private:
    void on_step() override;
    void tick();
    void start_fading() { fading = true; }

    Habits habits;
    double full_scale = 1;
    bool fading = false;

    Alarm fade_start{this, &BloodDecal::start_fading};
    Alarm ticking{this, &BloodDecal::tick};
};

/// A stain on the back wall.
class obj_blood_on_wall final : public BloodDecal {
private:
    void on_create() override;
    void resize(double new_scale) override { image_xscale = image_yscale = new_scale; }
};

/// A puddle on the floor just below where it is created, or a smear on the ceiling just above.
class obj_floor_blood final : public BloodDecal {
private:
    void on_create() override;
    void resize(double new_scale) override { image_xscale = new_scale; }
    bool settle();
};

/// A droplet. Its creator gives it a speed and a direction; it stays as a stain where it stops.
class obj_small_blood final : public Entity {
private:
    void on_create() override;
    void on_step() override;
    void start_fading() { fading = true; }
    void hit_wall();
    void slow_down();
    void come_to_rest();

    bool flying = true;
    bool resting = false;
    bool fading = false;

    Alarm lifetime{this, &obj_small_blood::start_fading};
    Alarm flight{this, &obj_small_blood::hit_wall};
    Alarm slowing{this, &obj_small_blood::slow_down};
};

/// A drop that falls from a flying chunk of meat.
class obj_blood_dripping final : public Entity {
private:
    void on_create() override;
    void on_step() override;
    void on_outside_room() override { destroy(); }
};

/// A blood drop that is gone as soon as it is made.
class obj_blood final : public Entity {
private:
    void on_create() override { destroy(); }
};

/// A droplet at a random speed.
void throw_droplet(Vec2 at, double direction);

/// The stains and the severed heads in the room, which share their caps.
int stains_and_heads();

}  // namespace vyx
