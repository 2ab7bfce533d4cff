/*
 * Throws a few brief sparks back off a struck wall, and shows a poof that ends with its animation.
 */
#include "game/weapons/sparks.hpp"

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/culling.hpp"
#include "game/core/depths.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"

namespace vyx {

void obj_sparkle::on_create() {
    // Outside the local views it goes at once, before it gets a picture or a timer.
    if (!point_in_local_views(position())) return destroy();
    sprite_index = spr_sparkle;
    depth = depths::projectile;
    glowing.set(one_of({3, 5, 7, 10}));
}

void obj_sparkle::on_step() {
    image_angle = direction();
    gravity = 0.5;
}

void obj_ridoriziraruvu_poof::on_create() {
    sprite_index = spr_giga_poof;
    depth = depths::explosion;
    image_speed = scr_delta_time();
}

void throw_sparks(Vec2 at, double bullet_heading) {
    constexpr int spark_count = 4;
    if (!global().effects || !global().performance) return;
    for (int i = 0; i < spark_count; ++i) {
        // A bullet heading of 200 gives the sparks a base of 20, to which each adds its own
        // spread.
        const double heading = bullet_heading - 180 + random_spread(10, 10);
        const double speed = random_between(2, 7);
        create<obj_sparkle>(at).set_motion(heading, speed);
    }
}

}  // namespace vyx
