#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// The far picture behind a map, which scrolls slower than the map does.
class obj_manual_background final : public Entity {
public:
    SpriteId background = SpriteId::none;  ///< Taken over from the room's first background layer.

private:
    void on_create() override;
    void on_draw() override;

    SpriteId skyline = SpriteId::none;
};

/// The nearer layer that goes with a backdrop, if it has one.
SpriteId skyline_of(SpriteId backdrop);

/// A stranded cable car.
class obj_cablecar final : public Entity {
private:
    void on_create() override;
    void on_draw() override;
};

/// Marks a point of a route through the map.
class obj_checkpoint final : public Entity {};

/// A puff of dust.
class obj_jumpcloud final : public Entity {
private:
    void on_create() override;
    void on_step() override;
    void land() { set_vspeed(0); }
};

/// The scorch of an explosion.
class obj_xplode_on_wall final : public Entity {
private:
    void on_create() override;
    void fade();

    Alarm fading{this, &obj_xplode_on_wall::fade};
};

}  // namespace vyx
