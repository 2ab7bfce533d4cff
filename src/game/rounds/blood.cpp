/*
 * Creates blood as droplets that fly, land and leave stains, and limits how much of it there is. A
 * droplet that comes to rest creates a floor stain, which keeps itself if settle finds a floor or
 * ceiling for it. Wall and floor stains share BloodDecal: begin checks the limits and sets the
 * size, tick grows and ages the stain, and on_step shrinks it once it is fading. Quality and
 * platform set the numbers throughout.
 */
#include "game/rounds/blood.hpp"

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/culling.hpp"
#include "game/core/depths.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/rounds/gore.hpp"
#include "game/world/blocks.hpp"
#include "game/world/terrain.hpp"

namespace vyx {
namespace {

constexpr double first_stain_scale = 0.2;

/// A desktop can afford more blood, and for longer.
int desktop_allowance(int amount) {
    return device().is_desktop() ? amount : 0;
}

/// Low quality sheds only the blood that can be seen.
bool blood_wanted_at(Vec2 point) {
    // The gore setting overrules quality: with it off, neither stains nor droplets stay.
    return global().bloodandgore && (global().performance || point_in_view(point));
}

bool in_open_air(Vec2 point) {
    return at_point<obj_air_block>(point) != nullptr;
}

}  // namespace

int stains_and_heads() {
    return count_of<BloodDecal>() + count_of<obj_bloodyhead>();
}

// Speeds run from 2 to 7. The motion is given after create, so on_create can't rely on it.
void throw_droplet(Vec2 at, double direction) {
    create<obj_small_blood>(at).set_motion(direction, 2 + random_real(5));
}

// May destroy the object, and a caller that does more afterwards must ask ended first. The cap
// counts all stains and severed heads together, not just the caller's kind.
void BloodDecal::begin(const Habits& own_habits) {
    habits = own_habits;
    if (!blood_wanted_at(position()) || stains_and_heads() > habits.cap) return destroy();
    resize(first_stain_scale);
    full_scale = first_stain_scale + random_real(1.8);
    image_alpha = 0.4 + random_real(0.4);
    image_speed = 0;
    ticking.set(2);
}

void BloodDecal::tick() {
    // Stains out of view age six times as fast: a life of 60 lasts 60 ticks on screen but 10 off
    // it.
    habits.life -= point_in_view(position()) ? 1 : 6;
    if (at_most(habits.life, 0)) fade_start.set(1);
    // Covers a share of the remaining growth at each tick. With a spread of 0.5 and a full scale
    // of 1, the size goes 0.2, 0.6, 0.8, 0.9.
    resize(image_xscale + (full_scale - image_xscale) * habits.spread);
    ticking.set(habits.period);
}

void BloodDecal::on_step() {
    if (!fading) return;
    const double fade = 0.1 * scr_delta_time();
    resize(image_xscale - fade);
    image_alpha -= fade;
    // Size and opacity shrink by the same amount, so whichever was smaller ends the stain.
    if (at_most(image_xscale, 0) || at_most(image_alpha, 0)) destroy();
}

void obj_blood_on_wall::on_create() {
    if (in_open_air(position())) return destroy();
    sprite_index = spr_blood_on_wall;
    depth = depths::wall_decal;
    image_angle = random_real(360);

    // The allowance is 30 on a desktop and 0 elsewhere. High quality on a desktop thus gives a cap
    // of 20 + 90 = 110 and a life of 150, against 20 and 60 on other devices.
    const int allowance = desktop_allowance(30);
    const bool high = global().performance;
    begin({.cap = (high ? 20 : 5) + 3 * allowance,
           .life = high ? 60 + 3 * allowance : scaled_frames(20 + allowance),
           .period = scaled_frames(3),
           .spread = 0.5});
}

void obj_floor_blood::on_create() {
    sprite_index = spr_floor_blood;
    depth = depths::floor_decal;
    image_index = random_int(0, 2);

    const bool high = global().performance;
    begin({.cap = high ? 25 : 5,
           .life = scaled_frames((high ? 60 : 20) + 3 * desktop_allowance(10)),
           .period = scr_delta_ext(3),
           .spread = 1 / (2 * scr_delta_ext(1))});
    // begin may have destroyed the stain already, in which case it must be neither moved nor
    // destroyed again.
    if (!ended() && !settle()) destroy();
}

bool obj_floor_blood::settle() {
    constexpr double half_span = 48;  // It must not spread past the end of its surface.
    const auto* block = nearest<obj_solid>(position());
    if (!block) return false;
    const double line = block->y;
    // The surface has to be solid at the middle and at 48 to either side, or the stain would hang
    // over an edge.
    if (place_free(x - half_span, line) || place_free(x, line) || place_free(x + half_span, line))
        return false;

    const double drop = line - y;
    // Heights grow downward, so a positive drop means the surface lies below. With a block top at
    // 320, a stain at 300 moves down 20 to lie on it, provided there is room above the block.
    if (drop > 0 && drop < 48 && place_free(x, line - 16)) {
        y = line;
        return true;
    }
    // Otherwise the stain may hang from the block's underside, one cell below its top, turned
    // upside down. A drop of exactly 0 fits neither case and ends the stain.
    if (drop < 0 && drop > -64 && place_free(x, line + cell_size + 1) && place_free(x, y)) {
        y = line + cell_size;
        image_angle = 180;
        return true;
    }
    return false;
}

void obj_small_blood::on_create() {
    if (!blood_wanted_at(position()) || in_open_air(position())) return destroy();
    sprite_index = spr_small_blood;
    depth = depths::wall_decal;
    image_xscale = image_yscale = 0.4 + random_real(0.5);
    image_alpha = 0.4 + random_real(0.6);
    flight.set(scr_delta_ext(5 + random_real(20)));

    const int allowance = desktop_allowance(30);
    // High quality asks for 220 + 900 = 1120 on a desktop and 220 elsewhere; low quality asks for
    // 80 and 50.
    lifetime.set(scr_delta_ext(global().performance ? 220 + 30 * allowance : 50 + allowance));
    // Waits a step, because throw_droplet sets the speed that slow_down scales only after create
    // has returned.
    if (!global().performance) slowing.set(1);
}

void obj_small_blood::on_step() {
    // Clearing flying here lets the branch below bring the droplet to rest in the same step.
    if (flying && !place_free(x, y + 1)) flying = false;
    if (flying) {
        gravity = 0.25 * scr_delta_time();
        image_angle = direction();
    } else if (!resting) {
        come_to_rest();
    }
    if (fading) image_alpha -= 0.1 * scr_delta_time();
    if (at_most(image_alpha, 0)) destroy();
}

void obj_small_blood::hit_wall() {
    // The next step then brings the droplet to rest where it struck, grown by half as a splash.
    flying = false;
    image_xscale = image_yscale = image_xscale * 1.5;
}

void obj_small_blood::slow_down() {
    set_speed(speed() * scr_delta_time());
}

void obj_small_blood::come_to_rest() {
    // Set once and for all, so that a droplet leaves a single floor stain however long it lies
    // there.
    resting = true;
    gravity = 0;
    set_speed(0);
    create<obj_floor_blood>(position());
    // Checked after the floor stain is made: the droplet stays as a mark on the wall behind it,
    // and in open air there is none to hold it.
    if (in_open_air(position())) destroy();
}

void obj_blood_dripping::on_create() {
    sprite_index = spr_blood_dripping;
    depth = depths::projectile;
    gravity = scr_delta_ext(0.5);
}

void obj_blood_dripping::on_step() {
    // Ends at the first solid it touches and leaves no stain.
    if (!place_free(x, y)) destroy();
}

}  // namespace vyx
