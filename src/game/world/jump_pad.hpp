#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// Throws up whoever steps on it: players once it is paid for, zombies and bots whenever it is raised.
///
/// In a map file: `power=N`.
class obj_jumper final : public Entity {
public:
    double powerr = 13;      ///< The launch speed.
    bool activated = false;  ///< Switched on.
    int bouncer_id = 0;      ///< From 1, the same on every machine.

    bool raised() const { return image_index == 1; }

    /// Raises it and switches it on for nothing.
    void switch_on_for_bot();

    /// Switches it on for nothing and leaves it lowered: a bot's way leads up from here.
    void switch_on_for_path();

    /// Switches it on in the next frame, because another player paid.
    void switch_on_for_peer();

private:
    void on_create() override;
    void on_placed(const Directive& line) override;
    void on_step() override;
    void on_draw() override;

    void set_raised(bool up) { image_index = up ? 1 : 0; }
    void switch_on(double frames);
    void switch_off();
    void run_paid(double frames);
    void run_for_peer();
    void offer();
    void serve_zombies(const Entity& watched);
    bool unseen_by(const Entity& watched) const;

    int cost = 100;
    double counter = 0;  ///< How long the watched player has been on the floor above.
    bool sent = true;    ///< A purchase is announced; not while another player's is running.

    Alarm running{this, &obj_jumper::switch_off};
    Alarm peer_paid{this, &obj_jumper::run_for_peer};
};

}  // namespace vyx
