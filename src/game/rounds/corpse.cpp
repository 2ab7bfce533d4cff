/*
 * Runs the remains of a zombie in two ways, chosen by the sprite. An ordinary corpse loses alpha
 * in each step and goes when none is left, while a tank keeps its alpha, shakes the view and goes
 * when its animation ends. Both fall until they meet something solid. Clothes are found at drawing
 * time by looking up the body's sprite in a table.
 */
#include "game/rounds/corpse.hpp"

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/culling.hpp"
#include "game/core/depths.hpp"
#include "game/core/frame_time.hpp"
#include "game/player/player.hpp"
#include "game/world/blocks.hpp"

namespace vyx {
namespace {

constexpr double max_fall_speed = 10;
constexpr int tank_impact_frame = 5;

struct Shroud {
    SpriteId body;
    SpriteId torso;
    SpriteId pants = SpriteId::none;
};

constexpr Shroud shrouds[] = {
    {spr_civil_zombie1_die, spr_civil_zombie_die_torso, spr_civil_zombie_die_pants},
    {spr_civil_zombie1_die_headless, spr_civil_zombie_die_torso, spr_civil_zombie_die_pants},
    {spr_crazy_zombie_die, spr_crazy_die_torso, spr_crazy_die_pants},
    {spr_crazy_zombie_headless_die, spr_crazy_die_torso, spr_crazy_die_pants},
    {spr_crawler_die, spr_crawler_die_torso},
    {spr_crawler_die_headless, spr_crawler_die_torso},
};

}  // namespace

bool obj_headshotdead_zombie::is_tank() const {
    return sprite_index == spr_tank_die;
}

void obj_headshotdead_zombie::on_create() {
    depth = depths::corpse;
    image_index = 1;
    image_speed = 0.3 * scr_delta_time();
    on_collision<obj_solid_parent>(&obj_headshotdead_zombie::land);
}

void obj_headshotdead_zombie::on_step() {
    const double delta = scr_delta_time();
    visible = scr_deactivate_drawing(*this);
    // Tested in each step, so a corpse at rest falls again if the ground under it goes.
    gravity = place_free(x, y + 1) ? 0.5 * delta : 0;
    set_vspeed(std::min(vspeed(), max_fall_speed * delta));

    if (!is_tank()) {
        // At a delta of 1, an alpha of 1 lasts about 20 steps.
        image_alpha -= 0.05 * delta;
    } else if (round_even(image_index) == tank_impact_frame) {
        // The frame index moves in fractions, so several steps in a row round to 5: about three at
        // 0.3 a step.
        shake_view(10);
    }
    if (at_most(image_alpha, 0)) destroy();
}

void obj_headshotdead_zombie::land() {
    // Closes the gap to the floor before the speed is cleared; otherwise the corpse could stop
    // just above it.
    if (vspeed() > 0) move_to_contact(270, vspeed());
    set_vspeed(0);
}

void obj_headshotdead_zombie::on_animation_end() {
    if (is_tank()) destroy();
}

void obj_headshotdead_zombie::on_draw() {
    draw_layer(sprite_index, zombie_color, image_alpha);
    // The dark layer loses as much alpha as the body has lost: a darkness of 0.5 is down to 0.2
    // when the body is at 0.7.
    if (skin_darknes != 0) draw_layer(sprite_index, Colour::black, skin_darknes - (1 - image_alpha));

    const auto* shroud = std::ranges::find(shrouds, sprite_index, &Shroud::body);
    // A body without an entry, such as the tank, is drawn without clothes.
    if (shroud == std::end(shrouds)) return;
    draw_layer(shroud->torso, color, image_alpha);
    draw_layer(shroud->pants, pants, image_alpha);
}

void obj_headshotdead_zombie::draw_layer(SpriteId layer, Colour tint, double alpha) const {
    draw_sprite(layer, image_index, x, y, {image_xscale, image_yscale, image_angle, tint, alpha});
}

}  // namespace vyx
