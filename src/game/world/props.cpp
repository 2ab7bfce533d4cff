// The small things of a map's scenery.

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/depths.hpp"
#include "game/world/blocks.hpp"
#include "game/world/scenery.hpp"

namespace vyx {

void obj_cablecar::on_create() {
    sprite_index = spr_cablecar;
    image_speed = 0;
    depth = depths::fixture;
}

void obj_cablecar::on_draw() {
    // The inside goes first, so that the car's own frame lies over it.
    constexpr int inside_frame = 1;
    draw_sprite(sprite_index, inside_frame, x, y);
    draw_self();
}

void obj_jumpcloud::on_create() {
    sprite_index = spr_jumpcloud;
    depth = depths::particles;
    set_hspeed(one_of({-1.5, -1.0, -0.5, 0.5, 1.0, 1.5}));
    on_collision<obj_solid_parent>(&obj_jumpcloud::land);
    // A puff that starts inside a wall is dropped at once.
    if (meeting<obj_solid>()) destroy();
}

void obj_jumpcloud::on_step() {
    image_alpha -= 0.02;
    // Gravity is off while there is ground one pixel below, so a puff that `land` has stopped does
    // not start to sink again.
    gravity = place_free(x, y + 1) ? 0.2 : 0;
    if (below(image_alpha, 0) || meeting<obj_solid>(x - 2, y) || meeting<obj_solid>(x + 2, y)) destroy();
}

void obj_xplode_on_wall::on_create() {
    sprite_index = spr_xplode_on_wall;
    depth = depths::wall_decal;
    image_blend = Colour::grey;
    image_xscale = image_yscale = 0.5 + random_real(2);
    image_angle = random_real(360);
    image_alpha = 0.2 + random_real(0.6);
    fading.set(2);
}

void obj_xplode_on_wall::fade() {
    // After the first two frames it loses 0.1 on every frame: a mark that began at 0.5 is gone
    // after about five fades.
    image_alpha -= 0.1;
    fading.set(1);
    if (at_most(image_alpha, 0)) destroy();
}

}  // namespace vyx
