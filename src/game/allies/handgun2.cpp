#include "game/allies/handgun2.hpp"

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/allies/ally_shots.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/core/sound.hpp"
#include "game/player/local_player.hpp"
#include "game/rounds/death_screen.hpp"
#include "game/rounds/zombie.hpp"
#include "game/weapons/bullet.hpp"
#include "game/weapons/damage.hpp"
#include "game/weapons/explosives.hpp"
#include "game/weapons/flame.hpp"

namespace vyx {
namespace {

constexpr double aim_dead_zone = 0.2;
constexpr double aim_at_rest = 0.02;
constexpr double aim_snap = 10;  ///< Degrees.

constexpr int flames_per_step = 3;
constexpr double flame_speed = 10;
constexpr double rocket_loading_speed = 0.4;
constexpr double dom_damage = 100;

// Steps, at any frame rate.
constexpr double first_reload_check = 2;
constexpr double reload_check_interval = 5;

// For each frame of contact, at 30 frames a second.
constexpr double running_saw_damage = 0.05;
constexpr double saw_damage = 0.5;

/// Only the first of the two perk slots counts for player 2.
bool has_perk(Perk perk) {
    return global().perk_selected == perk;
}

Weapon start_weapon() {
    if (in_challenge()) return Weapon::shotgun;
    return has_perk(Perk::xpl_bullets) ? Weapon::deagle : Weapon::pistol;
}

Side pushed_side(double push) {
    return std::abs(push) > aim_dead_zone ? side_of(push) : Side::none;
}

}  // namespace

void obj_handgun2::on_create() {
    PlayerGun::on_create();
    start_with(start_weapon());
    grenades = full_grenades(has_perk(Perk::more_is_better));
    reload_check.set(first_reload_check);
    on_collision(&obj_handgun2::cut);
}

// Aim and trigger

void obj_handgun2::scr_p2_shoot() {
    if (death_screen_up()) return;
    const int pad = player2_pad();
    const Vec2 push{pad_axis(pad, PadAxis::right_x), pad_axis(pad, PadAxis::right_y)};
    if (std::max(std::abs(push.x), std::abs(push.y)) > aim_dead_zone)
        turn_toward(direction_between({}, push));
    limit_aim_to_facing();

    if (pad_fire_held(pad)) {
        if (visible) canshoot = idle() && !animation_parked();
    } else if (const Side walking = pushed_side(pad_axis(pad, PadAxis::left_x)); walking != Side::none) {
        player()->face(walking);
        if (std::abs(push.x) < aim_at_rest) image_angle = level_angle(walking);
    }
    player()->face(pushed_side(push.x));
}

/// Half of the way in each step, the short way round.
void obj_handgun2::turn_toward(double angle) {
    const double off = turn_between(angle, image_angle);
    image_angle = std::abs(off) < aim_snap ? angle : wrap_degrees(image_angle - off / 2);
}

// A step

void obj_handgun2::on_step() {
    hold_animation(global().ask_question);
    scr_gun_ico(*this);
    scr_ammo_roof(*this);
    refresh_counts();
    eject_spent_shells();
    work_pump();
    // A gain in speed in each frame, so it is scaled twice.
    if (!idle()) image_speed += scr_delta_ext(scr_delta_ext(handling_bonus(player())));
    limit_heavy_aim();
    read_pad_buttons(player2_pad());

    shooty = pad_fire_held(player2_pad()) && !global().ask_question && holder_can_fire() && !throwing();
    if (shooty) pull_trigger();
    if (!global().ask_question) run_chainsaw();
}

void obj_handgun2::work_pump() {
    if (!take_pump_click()) return;
    eject(weapon.upgraded() ? Casing::explosive : Casing::shotgun);
    scr_sound_play(snd_shotgun_reload);
}

// Firing

/// Player 2's gun is not ready again until its handshake re-arms it, even after a pull that finds the
/// magazine empty.
void obj_handgun2::begin_pull() {
    canshoot = weapon.base() == Weapon::flamer;
}

Shot obj_handgun2::next_shot() const {
    return player2_shot(weapon);
}

/// No customisation quickens it: its animations gather speed as they run instead.
void obj_handgun2::animate_shot(const Shot& shot) {
    if (shot.speed == 0) return;
    image_index = shot.first_frame;
    image_speed = scr_delta_ext(shot.speed + (weapon.base() == Weapon::rifle ? rifle_speed : 0));
}

/// A thicker jet of slower flames, and a bullet that leaves with a spread of its own.
void obj_handgun2::release(const Shot& shot) {
    if (shot.projectile == Projectile::flame) {
        for (int i = 0; i < flames_per_step; ++i) spray_flame(flame_speed).shooter = Shooter::other;
    } else if (obj_bullet* last = launch(shot)) {
        last->set_direction(image_angle + muzzle_spread());
    }
}

/// A pump gun's pellets scatter about the aim. Other pellets keep the fan that they left in.
void obj_handgun2::prepare_bullet(obj_bullet& bullet, const Shot& shot) {
    const bool pump_action = weapon.base() == Weapon::shotgun || weapon.base() == Weapon::spas;
    const double heading = pump_action ? image_angle + muzzle_spread() : bullet.direction();
    PlayerGun::prepare_bullet(bullet, shot);
    bullet.set_direction(heading);
}

void obj_handgun2::prepare_burst_bullet(obj_bullet& bullet) {
    PlayerGun::prepare_burst_bullet(bullet);
    bullet.set_direction(image_angle);
}

/// Player 2 never plays with peers, and its shots keep one pitch.
void obj_handgun2::play_shot_sound(SoundId sound) const {
    scr_sound_play(sound);
}

/// The view shakes along the aim only when a shot leaves; the fast guns' shakes add up.
void obj_handgun2::recoil(const Shot& shot) const {
    const Weapon base = weapon.base();
    const bool builds_up = base == Weapon::aug || base == Weapon::p90 || base == Weapon::ggg_gannon;
    player()->shake_angle = image_angle;
    if (shot.shake != 0) player()->shake = shot.shake + (builds_up ? player()->shake : 0);
}

void obj_handgun2::unleash_dom() const {
    show_dom_flash(player());
    damage_all_zombies(weapon.upgraded() ? 2 * dom_damage : dom_damage);
}

// Reloading

/// Unlike a reload that is asked for, this one gains nothing from the weapon's customisation.
void obj_handgun2::reload_if_empty() {
    reload_check.set(reload_check_interval);
    if (bul[weapon] > 0 || clip[weapon] == 0 || katana_out() || throwing()) return;
    if (sprite_index == spr_rpg_empty) image_speed = rocket_loading_speed;

    const Reload& row = info().reload;
    if (!idle() || animation_parked() || image_index != 0 || row.sprite == SpriteId::none) return;
    if (row.sound != SoundId::none && !sound_playing(row.sound)) scr_sound_play(row.sound);
    sprite_index = row.sprite;
    image_speed = scr_delta_ext(row.speed);
    reload = row.shell_by_shell;
}

/// Each further shell comes quicker with the reload's customisation.
void obj_handgun2::pace_next_shell() {
    image_speed = scr_delta_ext(customised_reload_speed(weapon.base()));
}

// Cutting

/// A walking header is spared nothing by player 2's first cut.
double obj_handgun2::first_cut_bonus(const obj_zombie& zombie) const {
    return zombie.is_walking_header() ? global().temp_grip : damage_bonus_against(zombie);
}

/// The chainsaw is bloodied even by the katana that is drawn in its place.
void obj_handgun2::on_contact() {
    if (weapon.base() == Weapon::chainsaw) bloody = true;
}

/// The chainsaw and the M32 lend their weight to the katana that is drawn in their place.
double obj_handgun2::contact_damage(const obj_zombie& /*zombie*/) const {
    double damage = has_perk(Perk::steroids) ? melee::steroids_damage : 0;
    if (sawing()) damage += running_saw_damage;
    if (weapon.base() == Weapon::chainsaw) damage += saw_damage;
    if (weapon == Weapon::m32) damage += melee::m32_damage;
    return scr_delta_ext(damage) + skill_cut_damage();
}

}  // namespace vyx
