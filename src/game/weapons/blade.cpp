/*
 * Flies a blade that wounds zombies without stopping and ends at a door or a solid block. The
 * collision handlers registered on creation do the work, while the end of each step turns the
 * sprite and adds a blur to the trail. Damage is dealt whoever threw the blade, but only the local
 * player's blades earn experience and count kills.
 */
#include "game/weapons/blade.hpp"

#include <optional>

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/depths.hpp"
#include "game/core/globals.hpp"
#include "game/core/particles.hpp"
#include "game/core/profile.hpp"
#include "game/rounds/blood.hpp"
#include "game/rounds/rewards.hpp"
#include "game/rounds/zombie.hpp"
#include "game/weapons/explosives.hpp"
#include "game/world/blocks.hpp"
#include "game/world/door.hpp"

namespace vyx {

namespace {

constexpr double blade_speed = 20;
constexpr double cut_damage = 5;
constexpr double beheading_damage = 2;
constexpr double trail_life = 15;

}  // namespace

void obj_blade::on_create() {
    sprite_index = spr_blade;
    depth = depths::projectile;
    set_speed(blade_speed);
    trail = create<ParticleSystem>();
    trail->depth = depths::particles;
    on_collision<obj_door>(&obj_blade::hit_wall);
    on_collision<obj_solid>(&obj_blade::hit_wall);
    on_collision<obj_climb_solid>(&obj_blade::hit_wall);
    on_collision(&obj_blade::cut);
}

void obj_blade::on_end_step() {
    // Set before the blur is built, which copies this angle so that the trail lines up with the
    // blade.
    image_angle = direction();
    if (!trail) return;
    ParticleType blur;
    blur.sprite = spr_blade_trail;
    blur.scale = {image_xscale, image_yscale};
    blur.orientation = {image_angle, image_angle};
    blur.first_colour = blur.last_colour = image_blend;
    blur.alpha = {0.25, 0.125, 0};
    blur.life = {trail_life, trail_life};
    trail->burst(blur, position(), 1);
}

void obj_blade::on_draw() {
    draw_line(position(), previous_position(), Colour::yellow, Colour::orange);
}

void obj_blade::on_destroy() {
    // The trail is an entity of its own and would otherwise outlast the blade.
    if (trail) trail->destroy();
}

void obj_blade::cut(obj_zombie& zombie) {
    if (global().bloodandgore) burst_blood_along(position(), direction());
    cut_head(*nearest<obj_zombie>(position()));
    if (rocket) create<obj_grenade2>(position()).xplode = true;
    create<obj_blood>(position());
    zombie.hp -= cut_damage;
    if (shooter != Shooter::local_player) return;
    earn_combat_xp(1);
    // The kill is claimed only once health is below 1, and counted only if the claim succeeds.
    if (zombie.hp < 1 && zombie.claim_kill()) count_kill();
}

void obj_blade::cut_head(obj_zombie& zombie) const {
    const std::optional<double> neck = kind_info(zombie.type).neck;
    // The neck is a height above the zombie's position, and y grows downwards: at y 100 with a
    // neck of 20, the blade must pass within 1 of y 80. A kind without a neck cannot be beheaded.
    if (!neck || distance_to({zombie.x, zombie.y - *neck}) > 1) return;
    if (zombie.type == ZombieKind::runner) zombie.sprite_index = spr_headless_crazy_zombie;
    create<obj_blood>(position());
    create<obj_blood>(position());
    zombie.headless = true;
    zombie.hp -= beheading_damage;
}

}  // namespace vyx
