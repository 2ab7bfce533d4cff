#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// What a zombie leaves: it falls, plays the death that its creator gives it as its sprite, and fades.
class obj_headshotdead_zombie final : public Entity {
public:
    Colour zombie_color = Colour::white;  ///< Of the body.
    Colour color = Colour::white;         ///< Of the torso.
    Colour pants = Colour::white;
    double skin_darknes = 0;

private:
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_animation_end() override;
    void land();
    void draw_layer(SpriteId layer, Colour tint, double alpha) const;
    bool is_tank() const;
};

}  // namespace vyx
