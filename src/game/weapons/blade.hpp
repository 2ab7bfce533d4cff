#pragma once

#include "engine/gfx/particles.hpp"
#include "game/weapons/projectile_kinds.hpp"

namespace vyx {

class obj_zombie;

/// A thrown blade with a trail. It cuts through every zombie in its way, and ends at the first wall.
class obj_blade final : public Entity {
public:
    Shooter shooter = Shooter::nobody;
    bool rocket = false;  ///< Leaves an explosive at each zombie.

private:
    void on_create() override;
    void on_end_step() override;
    void on_draw() override;
    void on_destroy() override;

    void hit_wall() { destroy(); }
    void cut(obj_zombie& zombie);
    void cut_head(obj_zombie& zombie) const;

    Handle<ParticleSystem> trail;
};

}  // namespace vyx
