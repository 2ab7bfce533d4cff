/*
 * Gloom is painted over the scene after the round number in `global().level`, and light is added
 * to it or cut out of it. A lamp's step turns its switch and the culling into `visible`.
 * `obj_light_surface` reads that flag to choose which lamps get a pool of light, so a lamp that
 * flickers off loses its pool as well.
 */
#include "game/world/lights.hpp"

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "engine/gfx/vignette.hpp"
#include "game/core/culling.hpp"
#include "game/core/depths.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/player/local_player.hpp"

namespace vyx {
namespace {

constexpr double darkest_round = 40;
constexpr int lit_frame = 1;
constexpr double glow_alpha = 0.5;

void draw_glow(SpriteId sprite, Vec2 at, Blend blend) {
    const PenScope scope({.blend = blend});
    draw_sprite(sprite, lit_frame, at.x, at.y, {.alpha = glow_alpha});
}

/// The half disc below a lamp.
void draw_light_fan(Vec2 lamp) {
    constexpr int rim_points = 58;
    constexpr double reach = 128;
    // Point 0 lies at 180 degrees and point 57 at 360, so 57 thin triangles of about 3.2 degrees
    // each fill the lower half.
    const auto rim = [&](int point) { return lamp + along(180 + 180.0 * point / (rim_points - 1), reach); };
    for (int point = 1; point < rim_points; ++point) fill_triangle(lamp, rim(point - 1), rim(point));
}

}  // namespace

void obj_dark_overlay::on_create() {
    depth = depths::darkness;
}

void obj_dark_overlay::on_draw() {
    const LocalPlayer* player = player_of_view(current_view());
    if (!player || player->view_index != current_view()) return;
    // The opacity grows by a fortieth a round: 0.25 in round 10, and 1 in round 40.
    draw_sprite(spr_dark_overlay, 0, player->x, player->y,
                {.xscale = 2, .yscale = 2, .alpha = global().level / darkest_round});
}

void obj_darkness::on_create() {
    depth = depths::darkness;
}

void obj_darkness::on_draw() {
    // Not in the step: the view has yet to move then, and an edge of it would stay bright.
    move_to(view(current_view()).centre());
    constexpr double size = 1.2;
    // The opacity is 0.5 in round 3 and reaches 1 in round 8.
    draw_sprite_hollow(spr_light, 1, x, y,
                       {.xscale = size, .yscale = size, .alpha = 0.2 + global().level / 10.0});
    const PenScope scope({.blend = Blend::add});
    draw_sprite(spr_light, 0, x, y, {.xscale = size, .yscale = size, .alpha = 0.2});
}

void obj_lamp::on_create() {
    sprite_index = spr_lamp;
    image_speed = 0;
    depth = depths::fixture;
    // Only a lamp chosen here ever starts the alarm, which `flicker` then keeps going; the others
    // hold the state they were placed in.
    if (one_in(6)) flickering.set(5);
}

void obj_lamp::on_placed(const Directive& line) {
    flicker_visible = line.whole("visible", 1) != 0;
}

void obj_lamp::flicker() {
    flicker_visible = one_in(2);
    // A lit spell may last up to about 61 frames and a dark one up to about 11, so a flickering
    // lamp is lit for most of the time.
    flickering.set(scaled_frames(1 + random_real(flicker_visible ? 60 : 10)));
}

void obj_lamp::on_step() {
    // The switch has a field of its own because `visible` is overwritten every step; otherwise a
    // lamp that was culled once would forget whether it was on.
    visible = flicker_visible && scr_deactivate_drawing(*this);
}

void obj_lamp::on_draw() {
    draw_glow(sprite_index, {x + 1, y}, global().performance ? Blend::add : Blend::normal);
}

void obj_cave_light::on_create() {
    sprite_index = spr_cave_light;
    image_speed = 0;
    depth = depths::fixture;
}

void obj_cave_light::on_draw() {
    draw_glow(sprite_index, position(), Blend::add);
}

void obj_light_surface::on_create() {
    depth = depths::darkness;
}

void obj_light_surface::on_draw() {
    if (current_view() != 0) return;
    // Made on the first draw, when the view's size is known, and used again afterwards at that
    // same size.
    if (!shade) shade.emplace(round_even(view().width), round_even(view().height));
    {
        const Surface::Painting painting(*shade, Colour::black, 1);
        const PenScope scope({.alpha = 0.25, .blend = Blend::subtract});
        for (const obj_lamp& lamp : each<obj_lamp>()) {
            // The surface's corner is the view's corner, so room positions are shifted by the
            // view's origin: a lamp at 500 in a view starting at 300 is painted at 200.
            if (lamp.visible) draw_light_fan(lamp.position() - view().origin());
        }
    }
    // The block above has ended the painting by now, so this draws into the view and not into the
    // surface itself.
    shade->draw(view().x, view().y, 0.9);
}

}  // namespace vyx
