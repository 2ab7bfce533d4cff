/*
 * Plays out shots that stand in for those of other machines: bullets, launcher rounds, explosions
 * and melee cuts. Collision handlers and alarms registered at creation drive them. A round that
 * meets a solid or a zombie, or is about to land, sets its burst alarm; the burst makes an
 * explosion here only if the round is the player's own. The explosion strikes by a second alarm,
 * which may hurt its owner and has the ghost zombies look for fire. Cuts alone take health from
 * real zombies, by the swinger's roster entry.
 */
#include "game/multiplayer/ghost_shots.hpp"

#include <utility>

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/depths.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/haptics.hpp"
#include "game/core/particles.hpp"
#include "game/core/sound.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/multiplayer/ghost_zombie.hpp"
#include "game/multiplayer/roster.hpp"
#include "game/player/player.hpp"
#include "game/rounds/blood.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/rounds/zombie.hpp"
#include "game/weapons/explosives.hpp"
#include "game/world/blocks.hpp"
#include "game/world/door.hpp"
#include "game/world/scenery.hpp"

namespace vyx {
namespace {

constexpr double blast_flash = 0.4;
constexpr double blast_reach = 5;

constexpr double cut_damage = 0.5;
constexpr double steroids_damage = 0.6;
constexpr double damage_per_melee_level = 1.0 / 45;
constexpr double burst_hp = -50;

}  // namespace

// --- Bullets ---

void obj_ghost_bullet::on_create() {
    BulletBody::on_create();
    set_speed(flight_speed * scr_delta_time());
    showing.set(scaled_frames(4));
    on_collision(&obj_ghost_bullet::hit);
}

void obj_ghost_bullet::hit(obj_ghost_zombie& zombie) {
    strike_look_alike(zombie);
}

void obj_ghost_bullet::on_draw() {
    switch (kinds.main()) {
        case BulletKind::crossbow: return draw_bolt();
        case BulletKind::alien: return draw_giga();
        case BulletKind::rocket: return draw_rocket();
        case BulletKind::blade: return draw_blade();
        case BulletKind::dragonbreath: return;  // Its flames are all that is seen of it.
        case BulletKind::raygun:
        case BulletKind::megu: return draw_tracer(Colour::blue);
        case BulletKind::plain:
        case BulletKind::freezer:
        case BulletKind::splitting: return draw_tracer(mp_upgrade ? Colour::maroon : Colour::yellow);
    }
}

// --- Launcher rounds ---

void obj_ghost_nade::on_create() {
    sprite_index = spr_launcher_grenade;
    depth = depths::projectile;
    image_speed = 0;
    on_collision<obj_door>(&obj_ghost_nade::hit_solid);
    on_collision<obj_solid>(&obj_ghost_nade::hit_solid);
    on_collision<obj_climb_solid>(&obj_ghost_nade::hit_solid);
    // A zombie sets off the round without the solid collision response that walls and doors get.
    on_collision<ZombieBody>(&obj_ghost_nade::burst_soon);
}

void obj_ghost_nade::on_step() {
    scr_physic_step();
    turn_to_flight();
    if (about_to_land()) burst_soon();
}

void obj_ghost_nade::hit_solid() {
    scr_physic_collision_solid();
    // Repeated contacts share one alarm, and burst() destroys the round.
    burst_soon();
}

/// Another player's explosion is announced by the host.
void obj_ghost_nade::burst() {
    if (is_own()) create<obj_ghost_xplosion>(position());
    destroy();
}

// --- Explosions ---

void obj_ghost_xplosion::on_create() {
    sprite_index = spr_explosion;
    depth = depths::explosion;
    image_speed = 0.8 * scr_delta_time();
    scr_vibration(Haptic::explosion);
    create<obj_xplode_on_wall>(position());
    scr_flash(Colour::white, blast_flash);
    scr_sound_play_3D(*this, snd_explosion);
    striking.set(2);
}

void obj_ghost_xplosion::strike() {
    auto* player = find<obj_player>();
    // The owner loses one health however close the blast, and only while standing.
    if (is_own() && player && player->standing() && blast_reaches(*this, *player, blast_reach)) {
        --player->hp;
        player->flash_hurt();
    }
    // Asks them all, near or far, since check_blasts() tests distance and walls for itself.
    for (obj_ghost_zombie& zombie : each<obj_ghost_zombie>()) zombie.check_blasts_soon();
}

// --- Cuts ---

void obj_ghost_melee::on_create() {
    sprite_index = spr_ghost_melee;
    visible = false;
    image_xscale = 1.5;
    lifetime.set(4);
    on_collision(&obj_ghost_melee::hit);
}

void obj_ghost_melee::hit(obj_zombie& zombie) {
    // Limits the blood and sound to the first contact; wound() runs on later contacts too.
    const bool first_contact = std::exchange(canhit, false);
    // The swinger's ghost may have gone, or changed weapon, since the cut was made.
    if (const auto* maker = ghost_player(mp_id); maker && maker->holds_cutting_weapon()) {
        if (first_contact) show_cut(zombie);
        wound(zombie);
    }
    if (at_most(zombie.hp, 0)) credit_roster_kill(zombie, mp_id);
}

void obj_ghost_melee::show_cut(const obj_zombie& zombie) const {
    const double away = direction_between(position(), zombie.position());
    // A narrow fan to one side: with `away` at 90, the drops fly between 45 and 55.
    burst_blood(zombie.position(), away - 45, away - 35, 5);
    if (global().bloodandgore) throw_droplet(position(), image_angle);
    scr_sound_play_3D(*this, snd_melee_hit);
}

/// Under the damage power-up one cut kills anything.
void obj_ghost_melee::wound(obj_zombie& zombie) const {
    const RosterEntry& player = roster()[mp_id];
    // At melee level 9 this takes 0.5 + 9/45 = 0.7, and steroids raise it to 1.3.
    zombie.hp -= cut_damage + player.melee * damage_per_melee_level;
    if (player.perk == Perk::steroids) zombie.hp -= steroids_damage;
    // A sliver of health counts as death: 0.3 left becomes -1, while 0.7 rounds to 1 and stays.
    if (round_even(zombie.hp) <= 0) zombie.hp = -1;
    // Comes last, or the line above would turn this value into -1.
    if (global().temp_grip != 0) zombie.hp = burst_hp;
}

}  // namespace vyx
