#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// A spark off a wall, which arcs down and is gone within a few frames.
class obj_sparkle final : public Entity {
    void on_create() override;
    void on_step() override;
    void go_out() { destroy(); }

    Alarm glowing{this, &obj_sparkle::go_out};
};

/// The poof where a giga bullet strikes.
class obj_ridoriziraruvu_poof final : public Entity {
    void on_create() override;
    void on_animation_end() override { destroy(); }
};

/// Throws sparks back along the way that a bullet came, as the options allow.
void throw_sparks(Vec2 at, double bullet_heading);

}  // namespace vyx
