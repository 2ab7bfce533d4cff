#pragma once

#include <optional>

#include "game/core/globals.hpp"
#include "game/weapons/projectile_kinds.hpp"
#include "game/weapons/prop.hpp"

namespace vyx {

/// Whatever a gun throws out: it pops up, tumbles, clinks and fades. Its frame is its `Casing`.
class SpentShell : public Prop {
protected:
    SpentShell() : Prop(2.4) {}

    /// From `on_create`: counts it, and pops it out upward at that speed.
    void pop_out(Casing casing, double pop_speed);

    /// One step of its motion; once it is fading, it also loses that much opacity.
    void tumble(double fade);

    void start_fading() { alphing = true; }
    void on_destroy() override;

private:
    void on_draw() override { draw_turned(position(), image_alpha); }
    void play_bounce_sound() const override;

    bool alphing = false;  ///< It is fading.
};

/// A casing for show. Few live at once, and none out of sight.
class obj_shell final : public SpentShell {
public:
    /// Turns it into an explosive shell in the next frame, unless there is one already.
    void convert_soon() { converting.set(1); }

private:
    void on_create() override;
    void on_step() override;
    void convert();

    Alarm fading{this, &obj_shell::start_fading};
    Alarm converting{this, &obj_shell::convert};
};

/// A casing that hops towards the nearest zombie and explodes.
class obj_upgraded_shell final : public SpentShell {
public:
    int mp_id = global().mp_id;  ///< The roster slot of its owner.
    bool send = true;            ///< It is to be announced.

private:
    void on_create() override;
    void on_step() override;
    void on_destroy() override;

    void hop();
    void announce_shell();

    double alarmi = 0;                       ///< Frames until it starts to fade.
    std::optional<double> launch_direction;  ///< Noted in its first step, since a creator may change it.

    Alarm fading{this, &obj_upgraded_shell::start_fading};
    Alarm announcing{this, &obj_upgraded_shell::announce_shell};
};

/// Throws out a casing. One that is `convertible` turns explosive while that power-up is in force.
void eject_casing(Vec2 at, Casing casing, bool convertible = false);

}  // namespace vyx
