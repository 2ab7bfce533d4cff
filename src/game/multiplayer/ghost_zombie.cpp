/*
 * Keeps a joiner's picture of the host's zombies. Spawn, status and motion records overwrite a
 * ghost's state, and between them on_step() walks, drops and animates it from the last speed and
 * direction. Health links this to death: once it is zero or less, on_end_step() destroys the
 * ghost, and on_destroy() leaves the cash and, if it was in view, the remains. A ghost marked as
 * replaced only lets go of the player and leaves nothing.
 */
#include "game/multiplayer/ghost_zombie.hpp"

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/core/particles.hpp"
#include "game/multiplayer/ghost_shots.hpp"
#include "game/player/player.hpp"
#include "game/player/voice.hpp"
#include "game/rounds/gore.hpp"
#include "game/world/blocks.hpp"
#include "game/world/boss_music.hpp"
#include "game/world/pickups.hpp"
#include "wire/messages.hpp"

namespace vyx {
namespace {

constexpr double full_health = 100;
constexpr double position_slack = 12;  ///< A record's x is no more exact than this.
constexpr double sprite_overhang = 32;
constexpr double climbing_step = 8;
constexpr double enraged_tank_speed = 1.4;
constexpr double fire_reach = 32;

}  // namespace

void obj_ghost_zombie::on_create() {
    hp = start_hp = full_health;
    doctake = global().money() / 100;
}

// --- The host's records ---

void obj_ghost_zombie::take_spawn(const wire::ZombieSpawn& record, obj_ghost_zombie* predecessor) {
    my_mp_id = record.slot;
    type = record.type.as<ZombieKind>();
    hp = record.health;
    speedi = record.speed;
    // Colours in the record count from 1, so 1 picks the first tint.
    colori = zombie_tints.at(record.torso_colour - 1);
    pants = zombie_tints.at(record.pants_colour - 1);
    uniikki = record.unique;
    rare = record.rare;
    // Must follow the fields above, as the look depends on the kind and on `rare`.
    take_look();

    if (predecessor) {
        headless = predecessor->headless && predecessor->type == type;
        // Set before destroy(), or on_destroy() would treat the handover as a death and drop cash.
        predecessor->replaced = true;
        predecessor->destroy();
    } else if (type == ZombieKind::doctor) {
        // Only without a predecessor, so a doctor who is merely handed over is not greeted again.
        greet_doctor();
    }
}

void obj_ghost_zombie::take_look() {
    choose_look(global().level > header_round);
    scr_zombie_clothing(*this);
    if (rare) {
        zombie_color = Colour::lime;
        image_yscalee = 1.1;
    }
    if (type != ZombieKind::tank) return;
    choose_tank_skin();
    if (!exists<obj_boss_music>()) create<obj_boss_music>(position());
}

void obj_ghost_zombie::take_status(const wire::ZombieStatus& record) {
    // A death record's health is negated: 50 becomes -50, and on_end_step() does the rest. How far
    // below zero it lies decides whether the body bursts.
    hp = record.death ? -record.health : record.health.value;
    if (record.death) return;
    if (record.headless) beheading.set(1);
    frozen = record.frozen;
    take_sprite(record.sprite.as<SpriteId>());
}

void obj_ghost_zombie::take_sprite(SpriteId sprite) {
    if (!sprite_exists(sprite) || sprite == sprite_index) return;
    // The corpse is left before the sprite changes, while the ghost still has its walking look.
    if (is_walking_header()) leave_corpse();
    sprite_index = sprite;
    scr_zombie_clothing(*this);
}

void obj_ghost_zombie::take_motion(const wire::ZombieMotion& record) {
    if (record.death) return take_death(false);
    speedi = record.speed;
    set_vspeed(record.v_speed);
    // Small differences are left alone so that the ghost does not jitter. At speed 2 the limit is
    // 14: a host x that is 10 away is ignored, one 20 away is taken.
    if (std::abs(record.x - x) > position_slack + speedi) x = record.x;
    y = record.y;
    dir = record.facing_right ? Side::right : Side::left;
}

// --- Between records ---

void obj_ghost_zombie::on_step() {
    visible = view().box().grown(sprite_overhang).overlaps(box());
    take_over_impulse();
    // A doctor does not outlast his round, even if no death record comes.
    if (type == ZombieKind::doctor && global().level > doctor_round) hp = -50;
    emit_fire(5);

    // Kept from before the move, so that a tank with planted feet does not turn round.
    const double facing = image_xscale;
    move();
    image_xscale = type == ZombieKind::tank && feet_planted() ? facing : sign(dir);
    if (type == ZombieKind::tank) trudge();
    if (is_jumping_head()) animate_jumping_head(15);
    image_speed = (type == ZombieKind::tank ? 0.25 : speedi / 9) * scr_delta_time();
}

/// After the collisions, so that whatever touches it as it dies can claim the kill.
void obj_ghost_zombie::on_end_step() {
    if (hp <= 0) destroy();
}

void obj_ghost_zombie::move() {
    const double stride = speedi * scr_delta_time();
    feel_for_ground();
    fall(scaled_frames(max_fall_speed));
    walk(stride, stride + wall_clearance);
    // Looks two strides ahead for something to climb, then backs off one stride and rises. With a
    // stride of 2 it probes 4 ahead, goes back 2 and up 8, and repeats this in later steps while
    // the obstacle is still met.
    if (meeting<obj_climb_solid>(x + 2 * stride * sign(dir), y)) {
        x -= stride * sign(dir);
        y -= climbing_step;
    }
}

void obj_ghost_zombie::trudge() {
    // Applied anew in each step, since a motion record overwrites the speed. While `start_hp` is
    // the 100 from on_create(), the change comes below 50.
    if (hp < start_hp / 2) speedi = enraged_tank_speed;
    const auto* player = find<obj_player>();
    if (player && !in_air && distance_to(*player) < stomp_range) stomp();
}

/// The first call takes the head off, and the next starts a fountain that never stops.
void obj_ghost_zombie::bleed_from_neck() {
    if (!headless) {
        if (kind_info(type).head) lose_head(position());
        return;
    }
    if (global().bloodandgore && visible) burst_blood_drops({x, y - 5}, 80, 100, 10);
    // Set again even when no blood is drawn, so the fountain resumes once the ghost is back in
    // view.
    beheading.set(1);
}

void obj_ghost_zombie::check_blasts() {
    const auto* blast = nearest<obj_ghost_xplosion>(position());
    // Only the nearest explosion counts, and a solid between the two shields the ghost.
    if (blast && distance_to(*blast) <= fire_reach &&
        !on_line<obj_solid_parent>(position(), blast->position()))
        in_flames = 0.7;
}

void obj_ghost_zombie::on_animation_end() {
    // The exchange counts a crawler once, though the animation may end again.
    if (is_splitting() && !std::exchange(legless, true)) ++global().crawlers;
}

void obj_ghost_zombie::on_draw() {
    // Drawing runs once per view, so these timed changes are tied to the first view.
    if (current_view() == 0) {
        drop_shield_if_spent();
        cool_down();
    }
    draw_body();
    if (type == ZombieKind::doctor || type == ZombieKind::tank || is_walking_header())
        draw_health_bar(0.6, 0.9);
}

// --- Death ---

void obj_ghost_zombie::on_destroy() {
    // Comes before the early return, so that a replaced ghost does not keep hold of the player
    // either.
    release_player();
    if (replaced) return;
    if (auto* music = find<obj_boss_music>(); music && type == ZombieKind::tank) music->end_soon();
    if (type == ZombieKind::header && global().level == header_round) drop_bullet_upgrade({x, y - 16});
    drop_cash();
    if (visible) leave_remains();
}

void obj_ghost_zombie::leave_remains() const {
    using enum ZombieKind;
    const bool exploded = hp <= bursting_hp;
    if (type == doctor) {
        drop_bullet_upgrade(position());
        create<obj_poof>(position());
        remark_on_death(remark_delay);
    }
    if (type == tank) drop_bullet_upgrade(position(), true);
    if (rare) scr_create_craft_material(position());

    // A tank leaves a corpse even when it exploded; a header or a rover leaves none here.
    if (type == tank || (!exploded && type != header && type != rover)) leave_corpse();
    if (type == fat) burst_into_gore(position(), chunks_of_a_body);
    create<obj_blood_on_wall>(position());
    if (exploded) {
        burst_into_gore(position(), chunks_of_a_body);
        throw_droplets();
    } else {
        cry_out();
    }
}

}  // namespace vyx
