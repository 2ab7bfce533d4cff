/*
 * Makes the short-lived effects of a kill. Each sets itself up when created, moves or animates,
 * and destroys itself when it has faded, landed or played out; several end at once if they are
 * over a cap or out of view. They also create one another: a burst throws chunks, and a chunk
 * sends one at the screen, drips in flight and leaves a splash and a stain where it lands.
 */
#include "game/rounds/gore.hpp"

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/culling.hpp"
#include "game/core/depths.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/core/haptics.hpp"
#include "game/core/particles.hpp"
#include "game/core/pause.hpp"
#include "game/core/sound.hpp"
#include "game/multiplayer/session.hpp"
#include "game/weapons/explosives.hpp"
#include "game/world/blocks.hpp"
#include "game/world/door.hpp"

namespace vyx {
namespace {

constexpr int head_cap = 12;
constexpr int chunk_cap = 18;
constexpr int screen_chunk_cap = 10;
constexpr int loose_shield_frame = 10;

// Both kinds count towards both caps. At a count of 11 a new screen chunk ends at once, while a
// flying one still goes ahead.
int chunks_in_flight() {
    return count_of<obj_gore>() + count_of<o_gore_screen>();
}

// A speed of 0 holds the chosen frame, so the sheet serves as a set of pictures and not as an
// animation.
void show_random_chunk(Entity& chunk, SpriteId sheet) {
    chunk.sprite_index = sheet;
    chunk.image_index = round_even(random_real(6));
    chunk.image_speed = 0;
}

double random_quarter_turn() {
    return one_of({90, 180, 270});
}

}  // namespace

// With a count of 0 or less, only the splatter appears.
void burst_into_gore(Vec2 at, int chunks) {
    create<obj_zombie_splatter>(at);
    for (int chunk = 0; chunk < chunks; ++chunk) create<obj_gore>(at);
}

void obj_bloodyhead::on_create() {
    sprite_index = spr_severed_head;
    image_speed = 0;
    depth = depths::projectile;
    // Comes before the test, so even a head that is refused leaves a splash.
    create<obj_gore_splatter>(position());
    if (stains_and_heads() > head_cap || !global().flyingheads || !point_in_view(position()))
        return destroy();

    // Headings from 0 to 180 degrees point sideways or up, never down.
    const double heading = round_even(random_real(180));
    set_motion(heading, scr_delta_ext(6 + random_real(3)));
    lifetime.set(scaled_frames(30));
    spraying.set(1);
}

void obj_bloodyhead::spray() {
    // Each spurt sets the alarm for the next, so returning here ends the spraying of this head for
    // good.
    if (!global().bloodandgore) return;
    const bool high = global().performance;
    spraying_speed += 0.02;
    // The wait grows by 0.02 a spurt, from 1.02 for the first. With `performance` on, the whole of
    // it is scaled and twice as many drops come out; otherwise it is added to one scaled frame.
    spraying.set(high ? scaled_frames(spraying_speed) : spraying_speed + scaled_frames(1));
    // Follows the spin of the head: at a `rotate` of 0 the neck is 8 straight below the centre,
    // and the drops leave in a cone of 20 degrees, down and to the right.
    const Vec2 neck = position() + along(rotate - 90, 8);
    burst_blood_drops(neck, rotate + 305, rotate + 325, high ? 10 : 5);
}

void obj_bloodyhead::on_step() {
    if (scr_check_pause()) return;
    scr_physic_step();
    if (fading) image_alpha -= 0.2 * scr_delta_time();
    if (at_most(image_alpha, 0)) destroy();
}

void obj_bloodyhead::on_draw() {
    draw_sprite(sprite_index, image_index, x, y, {.angle = rotate, .tint = colori, .alpha = image_alpha});
}

void obj_bloodyhead::on_destroy() {
    if (scr_use_perk(Perk::xpl_bullets) && !in_multiplayer()) explode_at(position());
    create<obj_gore_splatter>(position());
}

/// A chunk over the cap ends at once, yet still sends one at the screen, which has a cap of its own.
void obj_gore::on_create() {
    if (chunks_in_flight() > chunk_cap) destroy();
    show_random_chunk(*this, spr_gore);
    depth = depths::projectile;
    image_angle = random_quarter_turn();
    gravity = scr_delta_ext(0.5);
    // Negative is up, so a chunk rises first and gravity brings it back.
    set_vspeed(scr_delta_ext(random_int(-10, -6)));
    // 0 is not among the choices, so no chunk goes straight up and down.
    set_hspeed(scr_delta_ext(one_of({-3, -2, -1, 1, 2, 3})));
    on_collision<obj_solid_parent>(&obj_gore::splat);
    on_collision<obj_door>(&obj_gore::bounce);
    create<o_gore_screen>(position());
}

void obj_gore::on_step() {
    // The alarm has no handler and serves as a plain timer: one drop in the first step, then one
    // each time 6 frames have run out.
    if (dripping.running()) return;
    create<obj_blood_dripping>(position());
    dripping.set(6);
}

void obj_gore::splat() {
    // Turns the splash to suit the flight: a chunk falling straight down, at 270, gives 360, which
    // is upright. The direction has to be read before the chunk is destroyed.
    create<obj_gore_splatter>(position()).image_angle = direction() + 90;
    create<obj_floor_blood>(position());
    scr_sound_play_3D(*this, snd_gore_splat);
    destroy();
}

void obj_swat_shield::on_create() {
    // Before the view test, so a shield dropped out of view is still felt.
    scr_vibration(Haptic::tick);
    if (!point_in_view(position())) return destroy();
    sprite_index = spr_swat_shield;
    image_index = loose_shield_frame;
    image_speed = 0;
    depth = depths::projectile;
    const double heading = random_real(180);
    set_motion(heading, scr_delta_ext(4 + random_real(3)));
    lifetime.set(scr_delta_ext(15));
    on_collision<obj_solid_parent>(&obj_swat_shield::bounce);
    on_collision<obj_door>(&obj_swat_shield::bounce);
}

void obj_swat_shield::on_step() {
    if (scr_check_pause()) {
        // Gravity and speed move the shield without help from this method, so a pause has to clear
        // them. The speed is not kept, and the shield falls from a standstill afterwards.
        gravity = 0;
        set_speed(0);
        return;
    }
    gravity = 1;
    spin += 7;
    // Gravity adds to the speed in every step, so it is held to 10.
    if (speed() > 10) set_speed(10);
    if (fading) image_alpha -= 0.2;
    if (at_most(image_alpha, 0)) destroy();
}

void obj_swat_shield::on_draw() {
    draw_sprite(sprite_index, image_index, x, y, {.angle = spin, .alpha = image_alpha});
}

void ScreenDebris::launch() {
    depth = depths::screen_effect;
    gravity = scr_delta_ext(one_of({0.5, 1.0, 1.5}));
    image_angle = random_quarter_turn();
    const double heading = random_real(120);
    set_motion(heading, scr_delta_ext(one_of({10, 12, 14})));
}

// Grows in each step and fades only past `fading_scale`. At a delta of 1, going from scale 1 to 5
// takes about 20 steps, and a fade of 0.1 then lasts about 10 more. An open question ends it at
// once, so it does not fly across the dialog.
void ScreenDebris::approach(double fading_scale, double fade) {
    image_xscale = image_yscale = image_xscale + 0.2 / scr_delta_time();
    if (above(image_xscale, fading_scale)) image_alpha -= fade;
    if (at_most(image_alpha, 0) || global().ask_question) destroy();
}

void o_gore_screen::on_create() {
    if (chunks_in_flight() > screen_chunk_cap) return destroy();
    show_random_chunk(*this, spr_gore_screen);
    launch();
}

void o_gore_screen::on_step() {
    approach(5, 0.1 * scr_delta_time());
}

void obj_money_screen::on_create() {
    sprite_index = one_of({spr_money, spr_seteli});
    launch();
}

void obj_money_screen::on_step() {
    approach(3, 0.1 / scr_delta_time());
}

// The end of the animation is what destroys the effect, so the speed must be above 0.
void OneShotEffect::play(SpriteId sprite, double frames_per_step) {
    sprite_index = sprite;
    image_speed = frames_per_step;
    depth = depths::projectile;
}

void obj_gore_splatter::on_create() {
    play(spr_gore_splatter, scr_delta_ext(1));
}

void obj_zombie_splatter::on_create() {
    play(spr_zombie_splatter, scr_delta_ext(1));
}

void obj_poof::on_create() {
    play(spr_poof, 0.7 * scr_delta_time());
    // Set after `play`, which leaves the frame alone; the smoke starts past frame 0.
    image_index = 1;
}

}  // namespace vyx
