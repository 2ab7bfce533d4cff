/*
 * Runs hand grenades and molotovs on a fuse, and rounds that go off on impact. Contacts, fuses and
 * outside callers do not explode anything themselves; they set the detonation alarm, and go_off
 * does the work a frame later. A hand grenade then lives on as its own blast until its animation
 * ends, while a molotov or an impact round is destroyed in go_off. On a joiner an impact round
 * only shows a picture, because the host's blast is the real one.
 */
#include "game/weapons/explosives.hpp"

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/allies/player2.hpp"
#include "game/core/awards.hpp"
#include "game/core/depths.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/haptics.hpp"
#include "game/core/pause.hpp"
#include "game/core/sound.hpp"
#include "game/multiplayer/ghost_shots.hpp"
#include "game/multiplayer/ghost_zombie.hpp"
#include "game/player/player.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/rounds/rewards.hpp"
#include "game/rounds/zombie.hpp"
#include "game/weapons/bullet.hpp"
#include "game/weapons/flame.hpp"
#include "game/weapons/handgun.hpp"
#include "game/weapons/shot_announcement.hpp"
#include "game/world/blocks.hpp"
#include "game/world/door.hpp"
#include "game/world/scenery.hpp"

namespace vyx {

namespace {

constexpr double blast_shake = -16;
constexpr double blast_flash = 0.4;
constexpr double dom_shake = 15;

constexpr double grenade_reach = 20;
constexpr int grenade_wound = 5;
constexpr double warning_range = 350;

constexpr double impact_reach = 5;
constexpr double impact_fireball_scale = 1.5;
constexpr int direct_hit_xp = 2;

void show_blast(Vec2 at, double scale) {
    for (LocalPlayer& player : each<LocalPlayer>()) player.shake = blast_shake;
    auto& fireball = create<o_explosion>(at);
    fireball.image_xscale = fireball.image_yscale = scale;
    scr_flash(Colour::white, blast_flash);
}

/// Player 1, if on their feet and within the blast.
obj_player* player1_in_blast(const Entity& blast, double reach) {
    auto* player = find<obj_player>();
    return player && player->visible && player->standing() && blast_reaches(blast, *player, reach) ? player
                                                                                                   : nullptr;
}

obj_player2* player2_in_blast(const Entity& blast, double reach) {
    auto* player = find<obj_player2>();
    return player && blast_reaches(blast, *player, reach) ? player : nullptr;
}

// The perk skips the hurt flash together with the hit points, so a caller that wants the flash
// regardless must ask for it itself.
void wound(LocalPlayer& player, int hit_points) {
    if (scr_use_perk(Perk::grenade_juggernaut)) return;
    player.hp -= hit_points;
    player.flash_hurt();
}

}  // namespace

// The reach is exclusive: at exactly `reach` the player is spared. The wall test follows the line
// between the two positions, so a wall across that line protects even a player whose box is close
// enough.
bool blast_reaches(const Entity& blast, const Entity& player, double reach) {
    return blast.distance_to(player) < reach && !shield_is_up() &&
           !on_line<obj_solid_parent>(blast.position(), player.position());
}

void show_dom_flash(LocalPlayer* shaken) {
    if (auto* counter = find<obj_level_counter>()) counter->flash_white = 1;
    if (shaken) shaken->shake = dom_shake;
}

void show_dom_flash() {
    show_dom_flash(find<obj_player>());
}

void o_explosion::on_create() {
    sprite_index = spr_explosion;
    depth = depths::explosion;
    image_speed = 0.8 * scr_delta_time();
    scr_vibration(Haptic::explosion);
}

// --- Hand grenades and molotovs ---

void obj_grenade::on_create() {
    sprite_index = spr_grenade;
    depth = depths::projectile;
    trail = position();
    // The wait of a frame lets the thrower set direction, owner and `molo` before the peers are
    // told.
    announcing.set(1);
    on_collision<obj_solid_parent>(&obj_grenade::break_on_contact);
    on_collision<obj_door>(&obj_grenade::break_on_contact);
    on_collision<obj_zombie>(&obj_grenade::break_on_contact);
}

void obj_grenade::announce_throw() {
    if (is_news_to_peers(*this))
        announce(
            wire::GrenadeShot{.shot = shot_record(*this, {xstart, ystart}, direction()), .molotov = molo});
}

void obj_grenade::on_step() {
    // Only the molotov's sprite is set in every step. A hand grenade must keep spr_xplode once it
    // has gone off.
    if (molo) sprite_index = spr_molotow;
    if (scr_check_pause()) {
        take_over_motion();
        image_speed = 0;
        return;
    }
    image_speed = scr_delta_time();
    if (!xplode) fly();
    // The pause returns above, so it stops the fuse too. At half a thirtieth a step, the 70 run
    // out after 140 steps.
    xplode_alarm -= scr_delta_time();
    // After the blast begins this sets the alarm anew in each unpaused step, which is what renews
    // the blast check until the animation ends.
    if (xplode || at_most(xplode_alarm, 0)) detonate();
}

void obj_grenade::fly() {
    const Vec2 before = position();
    if (!molo) {
        scr_physic_step();
    } else if (step_until_impact()) {
        detonate();
    }
    // A grenade at rest keeps its last different position as the trail, instead of having the
    // trail collapse onto itself.
    if (position() != before) trail = before;
}

void obj_grenade::break_on_contact() {
    if (molo) detonate();
}

/// A hand grenade comes here in every frame of its blast.
void obj_grenade::go_off() {
    if (molo) return shatter();
    start_blast_check();
    // The check is renewed each time, but the blast begins once. Without this test the players
    // would be wounded in every frame of it.
    if (!xplode) become_blast();
}

void obj_grenade::shatter() {
    scr_sound_play_3D(*this, snd_molotov);
    light_floor_fire(position());
    destroy();
}

void obj_grenade::become_blast() {
    xplode = true;
    visible = false;
    sprite_index = spr_xplode;
    image_index = 0;
    show_blast(position(), 1);
    hurt_players();
}

void obj_grenade::hurt_players() const {
    if (auto* player1 = player1_in_blast(*this, grenade_reach)) {
        wound(*player1, grenade_wound);
        if (player1->down()) award_trophy(Trophy::dumbass);
    }
    if (auto* player2 = player2_in_blast(*this, grenade_reach)) {
        wound(*player2, 1);
        player2->flash_hurt();  // Even when the perk spares them.
    }
}

void obj_grenade::on_animation_end() {
    // The animation of a grenade in flight can end too; only the end of the blast's may destroy
    // it.
    if (!xplode) return;
    scr_sound_play_3D(*this, snd_explosion);
    destroy();
}

void obj_grenade::on_draw() {
    draw_turned(trail, image_alpha / 2);
    draw_turned(position(), image_alpha);
    draw_warning();
}

void obj_grenade::draw_warning() const {
    const LocalPlayer* viewer = player_of_view(current_view());
    if (!viewer) return;
    // Only the horizontal distance counts. At 70 the warning has an alpha of 1 - 70 / 350 = 0.8,
    // and from 350 on it is gone.
    const double distance = std::abs(x - viewer->x);
    if (distance >= warning_range) return;
    draw_sprite(spr_grenade_warning, 1, x, y,
                {.yscale = x < viewer->x ? -1.0 : 1.0,
                 .angle = direction_between(viewer->position(), position()),
                 .alpha = 1 - distance / warning_range});
}

// --- Impact explosives ---

obj_grenade2& explode_at(Vec2 at) {
    auto& explosive = create<obj_grenade2>(at);
    explosive.visible = false;
    // The alarm leaves the caller a frame to change the owner. Left at Shooter::other, the
    // explosion neither wounds player 1 nor throws shrapnel.
    explosive.detonate();
    return explosive;
}

void obj_grenade2::on_create() {
    sprite_index = spr_launcher_grenade;
    depth = depths::projectile;
    image_speed = 0;
    announcing.set(1);
    on_collision<obj_door>(&obj_grenade2::hit_solid);
    on_collision<obj_solid>(&obj_grenade2::hit_solid);
    on_collision<obj_climb_solid>(&obj_grenade2::hit_solid);
    on_collision(&obj_grenade2::hit_zombie);
    on_collision<obj_ghost_zombie>(&obj_grenade2::detonate);
}

/// A joiner's round is real only on the host. A look-alike flies on in its place.
void obj_grenade2::announce_round() {
    if (!is_news_to_peers(*this)) return;
    announce(wire::LauncherShot{.shot = shot_record(*this, {xstart, ystart}, direction()),
                                .upgraded = mp_upgrade});
    if (!is_joiner()) return;
    auto& look_alike = create<obj_ghost_nade>(position());
    look_alike.set_motion(direction(), launcher_round_speed);
    look_alike.mp_upgrade = mp_upgrade;
    destroy();
}

void obj_grenade2::on_step() {
    if (scr_check_pause()) return take_over_motion();
    scr_physic_step();
    turn_to_flight();
    if (about_to_land()) detonate();
}

void obj_grenade2::hit_solid() {
    scr_physic_collision_solid();
    detonate();
}

void obj_grenade2::hit_zombie(obj_zombie& zombie) {
    detonate();
    if (zombie.hp < 1 && shooter == Shooter::local_player) earn_combat_xp(direct_hit_xp);
}

void obj_grenade2::go_off() {
    if (is_joiner()) {
        create<obj_ghost_xplosion>(position());
    } else {
        blast();
        announce(wire::BlastShot{.shot = shot_record(*this, position(), direction())});
    }
    destroy();
}

void obj_grenade2::blast() {
    // The upgrade is read from the gun held now, not from the one that fired. If player 1 changes
    // to a plain weapon during the flight, their round throws no shrapnel and can wound them. A
    // replayed round goes by its own `mp_upgrade` instead.
    const auto* gun = find<obj_handgun>();
    const bool gun_upgraded = gun && gun->weapon.upgraded_gun();
    const bool from_upgrade =
        shooter == Shooter::local_player ? gun_upgraded : shooter == Shooter::replayed && mp_upgrade;

    start_blast_check();
    show_blast(position(), impact_fireball_scale);
    if (auto* player1 = find<obj_player>())
        player1->shake_angle = direction_between(player1->position(), position());
    hurt_players(gun_upgraded);
    if (from_upgrade && !rocket && !xplode) throw_shrapnel();
    xplode = true;
    create<obj_xplode_on_wall>(position());
    if (!sound_playing(snd_revived)) scr_sound_play_3D(*this, snd_explosion);
}

/// Player 1 is hurt only by the local players' own rounds, and never while holding an upgraded weapon.
void obj_grenade2::hurt_players(bool gun_upgraded) const {
    auto* player1 = player1_in_blast(*this, impact_reach);
    if (player1 && shooter == Shooter::local_player && !gun_upgraded) wound(*player1, 1);
    // Neither exemption holds for player 2, who is wounded whoever's round it is.
    if (auto* player2 = player2_in_blast(*this, impact_reach)) wound(*player2, 1);
}

void obj_grenade2::throw_shrapnel() const {
    // Seven splinters 20 degrees apart, all heading above the horizontal.
    for (const double heading : {20, 40, 60, 80, 100, 120, 140}) {
        auto& splinter = create<obj_bullet>(position());
        splinter.shooter = Shooter::device;
        splinter.set_direction(heading);
    }
}

}  // namespace vyx
