/*
 * Carries a thrown thing through fall, contact and spin. Each step first folds the engine's speed
 * into `v_speed` and `h_speed` and zeroes it, so the engine does not move the prop a second time.
 * One kind of step then bounces off what it meets; the other reports the impact and leaves the
 * reaction to its caller. A collision sets the engine's speed again, and the next step takes that
 * over.
 */
#include "game/weapons/prop.hpp"

#include <algorithm>

#include "assets/sounds.hpp"
#include "engine/engine.hpp"
#include "game/core/falling.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/sound.hpp"
#include "game/world/blocks.hpp"
#include "game/world/door.hpp"

namespace vyx {

namespace {

constexpr double spin_per_speed = 20;
constexpr double max_turn = 20;

bool is_square(const Entity& entity) {
    return entity.sprite_width() == entity.sprite_height();
}

}  // namespace

void Prop::scr_physic_step() {
    take_over_motion();
    apply_gravity();
    move_vertically();
    rebound();
    roll();
}

bool Prop::step_until_impact() {
    take_over_motion();
    apply_gravity();
    const double drop = v_speed * scr_delta_time();
    // The probe one unit down finds the ground even when the drop is tiny. On impact `y` stays,
    // but `roll` still carries the prop sideways.
    const bool impact = !place_free(x, y + 1) || !place_free(x, y + drop);
    if (!impact) y += drop;
    roll();
    return impact;
}

void Prop::take_over_motion() {
    // Zero counts as no news: a speed gained in earlier steps survives it.
    if (vspeed() != 0) v_speed = vspeed();
    if (hspeed() != 0) h_speed = hspeed();
    set_speed(0);
}

void Prop::apply_gravity() {
    v_speed = std::min(v_speed, fall_speed_cap);
    if (place_free(x, y + 1)) {
        v_speed += fall_gravity * scr_delta_time();
    } else {
        // Only the fall is cancelled on the ground; a negative speed is a rise, and stays.
        v_speed = std::min(v_speed, 0.0);
    }
}

void Prop::move_vertically() {
    const double drop = v_speed * scr_delta_time();
    if (place_free(x, y + drop)) {
        y += drop;
        return;
    }
    if (v_speed > 0) {
        while (place_free(x, y + landing_step)) y += landing_step;
    }
    v_speed /= -2;
}

/// What lies a whole frame ahead turns it back at half the speed, and halves its speed along the other axis.
void Prop::rebound() {
    if (!place_free(x + h_speed, y)) {
        play_bounce_sound();
        // In a corner both turns apply: 8 across and 4 down become -4 and 2 here, then -2 and -1
        // below.
        h_speed /= -2;
        v_speed /= 2;
    }
    if (!place_free(x, y + v_speed)) {
        play_bounce_sound();
        v_speed /= -2;
        h_speed /= 2;
    }
}

void Prop::roll() {
    v_speed = std::min(v_speed, fall_speed_cap);
    x += h_speed * scr_delta_time();
    // A sideways speed of 0.3 turns it 6 degrees a frame; from 0.5 on, the default `max_spin` of
    // 10 holds.
    rotate -= std::clamp(h_speed * spin_per_speed, -max_spin, max_spin) * scr_delta_time();
}

void Prop::play_bounce_sound() const {
    scr_sound_play_3D(*this, snd_prop_bounce);
}

void Prop::scr_physic_collision_solid() {
    set_velocity({hspeed() / weight, -vspeed() / weight});
}

void Prop::bounce_off_solids() {
    on_collision<obj_door>(&Prop::scr_physic_collision_solid);
    on_collision<obj_solid>(&Prop::scr_physic_collision_solid);
    on_collision<obj_climb_solid>(&Prop::scr_physic_collision_solid);
}

void Prop::push_apart(Prop& other, bool obstructed) {
    scr_physic_collision_solid();
    rotate += vspeed();
    if (other.speed() != 0) return;
    if (is_square(*this) && is_square(other)) rotate = other.rotate;
    if (speed() != 0 || obstructed || !overlaps(other)) return;
    move_to(position() - Vec2{2 * weight, weight});
    other.move_to(other.position() + Vec2{other.weight, other.weight});
    set_solid(false);
}

void Prop::turn_to_flight() {
    const double target = direction_between(position(), previous_position()) + 90;
    if (round_even(target) == round_even(image_angle)) return;
    // A turn of 50 degrees takes three calls: 20, 20 and 10.
    image_angle += std::clamp(turn_between(image_angle, target), -max_turn, max_turn);
}

bool Prop::about_to_land() const {
    return !place_free(x, y + 3 * v_speed * scr_delta_time());
}

void Prop::draw_turned(Vec2 at, double alpha) const {
    draw_sprite(sprite_index, image_index, at.x, at.y,
                {image_xscale, image_yscale, rotate, image_blend, alpha});
}

}  // namespace vyx
