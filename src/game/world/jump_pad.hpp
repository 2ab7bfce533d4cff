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

    /// Switches it on in the next frame, because another player paid.
    void switch_on_for_peer();

private:
    void on_placed(const Directive& line) override;
};

}  // namespace vyx
