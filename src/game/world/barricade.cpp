/*
 * Holds zombies back with a device that is carried, then placed, and used up by contact. Its wear
 * counts upward in `myhp`, from 0 to a limit set by its form. Each step picks a frame, checks that
 * limit, and then either carries the device or lets it fall. Collisions do the rest: a spinner
 * first hurts the zombie, and both forms then take wear and send it back.
 */
#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/falling.hpp"
#include "game/core/sound.hpp"
#include "game/multiplayer/announce.hpp"
#include "game/rounds/zombie.hpp"
#include "game/world/blocks.hpp"
#include "game/world/device.hpp"
#include "game/world/jump_pad.hpp"
#include "game/world/scenery.hpp"
#include "wire/messages.hpp"

namespace vyx {
namespace {

constexpr int barricade_life = 6;
constexpr int spinner_life = 3;
constexpr double wear_per_hit = 0.1;
constexpr double wear_by_doctor = 1;
constexpr double frames_between_hits = 7;
constexpr double push = 5;
constexpr double spinner_damage = 5;
constexpr double torn_apart_hp = -20;

// The spinner unfolds slowly through its first frames, and then loops over the last.
constexpr double unfolded_frame = 2;
constexpr double first_spin_frame = 3;
constexpr double spin_end_frame = 6;

}  // namespace

void BarricadeBody::on_create() {
    PlacedDevice::on_create();
    sprite_index = spr_barricade;
    on_collision(&BarricadeBody::meet_zombie);
}

void BarricadeBody::on_step() {
    if (spinner) {
        spin();
    } else {
        image_index = round_even(myhp);
    }
    // Rounded wear reaches 6 at about 5.5, so a barricade lasts some 55 spaced hits, and a
    // spinner, with its limit of 3, some 25.
    if (round_even(myhp) >= (spinner ? spinner_life : barricade_life)) return wear_out();
    if (moving) return carry(usual_hold);
    settle(fall_pull);  // The same at any frame rate, unlike the other devices.
}

void BarricadeBody::spin() {
    sprite_index = spr_spinner_trap;
    image_index = moving ? 0 : image_index + 0.25;
    // A step adds 0.25 below frame 2 and a whole frame from there on. From 0, the eighth step
    // gives 2 + 0.75 = 2.75, then come 3.75, 4.75 and 5.75. Next, 6.75 wraps to 3, and from then
    // on 3, 4, 5 repeat.
    if (image_index >= unfolded_frame) image_index += 0.75;
    if (image_index >= spin_end_frame) image_index = first_spin_frame;
}

bool BarricadeBody::fits_here() const {
    const Vec2 left{x - 16, y};
    const Vec2 right{x + 16, y};
    return place_free(x, y) && !on_line<obj_zombie>(left, right) && !on_line<obj_solid_parent>(left, right) &&
           !on_line<obj_jumper>(position(), {x, y + 32});
}

void BarricadeBody::meet_zombie(obj_zombie& zombie) {
    if (spinner && !moving) {
        zombie.hp -= spinner_damage;
        if (zombie.hp <= 0) zombie.hp = torn_apart_hp;
    }
    hold_off(zombie);
}

void BarricadeBody::hold_off(ZombieBody& zombie) {
    if (moving) return;
    if (zombie.type == ZombieKind::doctor) myhp += wear_by_doctor;
    // The spacing covers only the sound and the ordinary wear. A doctor's wear, the cloud and the
    // push come with each contact.
    if (!hit_spacing.running()) {
        scr_sound_play_3D(zombie, spinner
                                      ? snd_melee_hit
                                      : one_of({snd_barricade_hit1, snd_barricade_hit2, snd_barricade_hit3}));
        myhp += wear_per_hit;
        hit_spacing.set(frames_between_hits);
    }
    create<obj_jumpcloud>(zombie.position());
    const double pushed_x = zombie.x + push * sign(zombie.x - x);
    // A zombie with no room behind it stays where it is, but still turns round.
    if (zombie.place_free(pushed_x, zombie.y)) zombie.x = pushed_x;
    zombie.dir = opposite(zombie.dir);
}

void BarricadeBody::on_draw() {
    if (moving) return draw_carried(image_index);
    draw_label();
    draw_sprite(sprite_index, image_index, x, y, {.tint = explosive ? Colour::orange : Colour::white});
}

void BarricadeBody::announce_state(bool exists) const {
    announce(
        wire::BarricadeSync{.device = {mp_id, mp_slot, exists},
                            .type = explosive ? wire::BarricadeKind::explosive : wire::BarricadeKind::plain,
                            .trap_type = spinner ? wire::TrapKind::spinner : wire::TrapKind::barricade,
                            .moving = moving,
                            .frame = image_index,
                            .x = x,
                            .y = y});
}

}  // namespace vyx
