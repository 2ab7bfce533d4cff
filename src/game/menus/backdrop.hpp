#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// What lies behind the menus: a camera that swings over a skyline, a street and one zombie up close.
/// A room full of text darkens it: `place obj_menu_background 0 0 dim=0.5`.
class obj_menu_background final : public Entity {
public:
    int scene() const { return scene_image; }

private:
    void on_create() override;
    void on_placed(const Directive& line) override;
    void on_step() override;
    void on_draw() override;

    void start_change();
    void swing_camera();
    void fade_between_scenes();
    void pick_scene();

    Vec2 camera;
    double camera_speed = 0;
    bool moving_right = false;
    int scene_image = 0;  ///< A frame of `spr_menu_bg`.
    SpriteId zombie = SpriteId::none;
    bool changing = false;
    double fade_alpha = 0;
    double dim = 0;

    Alarm lingering{this, &obj_menu_background::start_change};
};

}  // namespace vyx
