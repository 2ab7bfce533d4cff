// The icon that pops up for whatever is picked up.

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/depths.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/pause.hpp"
#include "game/world/pickups.hpp"

namespace vyx {
namespace {

constexpr double full_scale = 2;
constexpr double height_above_centre = 84;

Colour glow_colour(SpriteId sprite) {
    if (sprite == spr_craft_materials) return Colour::green;
    if (sprite == spr_upgrade_powerups) return Colour::red;
    return sprite == spr_key ? Colour::lime : Colour::teal;
}

}  // namespace

void draw_pickup_glow(const Entity& pickup, double scale, double angle, double alpha) {
    const PenScope scope({.blend = Blend::add});
    draw_sprite(pickup.sprite_index, pickup.image_index, pickup.x, pickup.y,
                {scale, scale, angle, glow_colour(pickup.sprite_index), alpha});
}

// An icon already on screen is taken over and its size, alpha and mode start afresh, so there is
// one popup however fast the pickups follow each other.
void show_prize(SpriteId sprite, int frame, double angle) {
    auto* showing = find<obj_prize>();
    obj_prize& popup = showing ? *showing : create<obj_prize>();
    popup.sprite_index = sprite;
    popup.image_index = frame;
    popup.image_angle = angle;
    // Starting at 2 keeps the icon solid to the end: leaving takes four steps at a factor of 1, in
    // which alpha falls from 2 to 1 while scale falls from 2 to 0.
    popup.image_alpha = 2;
    popup.scale = 1;
    popup.mode = obj_prize::Mode::grow;
}

void obj_prize::on_create() {
    image_speed = 0;
    depth = depths::screen_effect;  // Under the HUD, which writes a new weapon's name across it.
}

void obj_prize::on_step() {
    if (!scr_check_pause()) animate();
    // Only the leaving mode brings the scale down to 0; settling stops near `full_scale`.
    if (at_most(scale, 0)) destroy();
}

void obj_prize::animate() {
    const double factor = scr_delta_time();
    switch (mode) {
        case Mode::grow:
            scale += 0.25 * factor;
            // Growth overshoots by a step: 1, 1.25 and so on to 2.25, which settling takes back to
            // 2.
            if (above(scale, full_scale)) mode = Mode::settle;
            break;
        case Mode::settle:
            if (above(scale, full_scale)) {
                scale -= 0.25 * factor;
            } else {
                mode = Mode::hold;
                // The room's speed is its steps per second, so the alarm calls `leave` after one
                // second.
                holding.set(room().speed);
            }
            break;
        case Mode::hold: image_angle -= factor; break;
        case Mode::leave:
            image_angle += 45 * factor;
            scale -= 0.5 * factor;
            image_alpha -= 0.25 * factor;
            break;
    }
}

void obj_prize::on_draw() {
    if (current_view() != 0) return;
    // Placed anew at each draw, so that the icon stays with the view as it scrolls.
    move_to(view().centre() - Vec2{0, height_above_centre});
    draw_pickup_glow(*this, 1.5 * scale, image_angle, image_alpha / 1.5);
    draw_sprite(sprite_index, image_index, x, y, {scale, scale, image_angle, Colour::white, image_alpha});
}

}  // namespace vyx
