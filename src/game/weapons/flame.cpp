/*
 * Keeps a flame going from its first frame to its last, whether it comes from a gun or burns on
 * the floor. A frame after creation admit counts an own flame against the cap, and only an
 * admitted flame goes on to be announced to the peers. Each step then sinks, flickers or fades it
 * as its flags say, while the collision handlers hide it, end it or burn the zombies it touches.
 * Whatever ends it, on_destroy gives its place in the count back.
 */
#include "game/weapons/flame.hpp"

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/awards.hpp"
#include "game/core/depths.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/particles.hpp"
#include "game/core/profile.hpp"
#include "game/multiplayer/ghost_zombie.hpp"
#include "game/multiplayer/roster.hpp"
#include "game/player/player.hpp"
#include "game/rounds/rewards.hpp"
#include "game/rounds/zombie.hpp"
#include "game/weapons/customisation.hpp"
#include "game/weapons/damage.hpp"
#include "game/weapons/player_gun.hpp"
#include "game/weapons/shot_announcement.hpp"
#include "game/world/blocks.hpp"
#include "game/world/door.hpp"

namespace vyx {

namespace {

constexpr double flame_scale = 0.5;
constexpr double floor_reach = 8;
constexpr double sinking_speed = 4;
constexpr double floor_fire_depth = 20;  ///< How far below its middle a floor fire's tongues rise.
constexpr int particles_per_spot = 2;

// Changes in a frame at 30 frames a second.
constexpr double floor_flicker = 0.2;  ///< At most, to its scale.
constexpr double floor_fading = 0.01;
constexpr double dragon_breath_fading = 0.005;
constexpr double molotov_shrinking = 0.1;

constexpr double climbing_speed = 1.5;
constexpr double climbing_life = 2;  ///< Frames.

constexpr int least_flame_cap = 10;
constexpr int kill_xp = 2;
constexpr int trophy_kills = 50;

/// The flames beyond the least cap that the quality options allow.
int optional_flames() {
    return 5 * global().performance + 5 * global().effects;
}

// With both quality options at 1 the cap is 10 + 5 + 5 = 20; in multiplayer it is 10 whatever the
// options.
int flame_cap() {
    return least_flame_cap + (in_multiplayer() ? 0 : optional_flames());
}

double heat_of_round() {
    return global().level / 200.0;
}

/// What any flame takes in a frame of contact.
double burn_damage() {
    const double compensation = 1 + (20 - (in_multiplayer() ? optional_flames() : 0)) / 10.0;
    const int levels = scr_custom_weapons(Weapon::flamer, Track::damage) +
                       scr_custom_weapons(Weapon::ggg_gannon, Track::damage);
    return heat_of_round() * compensation + 0.04 * levels;
}

/// What a blue one takes besides.
double blue_burn_damage() {
    const auto* player1 = find<obj_player>();
    return heat_of_round() + (player1 ? player1->skills.handyman / 100 : 0) + 0.01;
}

void count_flame_kill() {
    earn_combat_xp(kill_xp);
    count_kill();
    if (++global().flame_kills >= trophy_kills) award_trophy(Trophy::you_smell_that);
}

}  // namespace

obj_flame& light_floor_fire(Vec2 at, double alpha) {
    auto& fire = create<obj_flame>(at);
    fire.shooted = false;
    fire.floor_flame = true;
    // Once it has reached the floor it loses 0.01 each thirtieth of a second, so 1 lasts 100 of
    // them and 0.5 lasts 50.
    fire.image_alpha = alpha;
    return fire;
}

void obj_flame::on_create() {
    sprite_index = spr_flame;
    depth = depths::projectile;
    image_xscale = image_yscale = flame_scale;
    admission.set(1);
    on_collision<obj_solid_parent>(&obj_flame::hit_wall);
    on_collision<obj_door>(&obj_flame::hit_door);
    on_collision<obj_player>(&obj_flame::hide_in_player);
    on_collision(&obj_flame::hide_in_gun);
    on_collision(&obj_flame::burn);
    on_collision(&obj_flame::burn_look_alike);
}

// --- Its life ---

void obj_flame::admit() {
    counted = is_own();
    // `counted` is set first, so that a refused flame is taken off again by on_destroy. With a cap
    // of 10, the eleventh raises the count to 11, is destroyed and leaves 10.
    if (counted && ++global().flames > flame_cap()) return destroy();
    announcing.set(1);
}

void obj_flame::on_destroy() {
    if (counted) --global().flames;
}

void obj_flame::announce_flame() {
    if (!is_news_to_peers(*this)) return;
    announce(wire::FlameShot{.shot = shot_record(*this, position(), direction()),
                             .floor_flame = floor_flame,
                             .upgraded = mp_upgrade});
}

void obj_flame::on_step() {
    // The hiding handlers must hide it anew in each frame of overlap; this is what shows it again
    // once it is clear of its shooter.
    visible = true;
    if (global().ask_question) return;
    if (floor_flame) burn_on_floor();
    die_down();
}

void obj_flame::burn_on_floor() {
    // While it sinks it returns before the fading, so a long fall does not shorten the fire.
    if (place_free(x, y + floor_reach)) {
        y += sinking_speed;
        return;
    }
    image_xscale = flame_scale + random_real(floor_flicker);
    image_yscale = flame_scale + random_real(floor_flicker);
    image_alpha -= floor_fading * scr_delta_time();
    if (at_most(image_alpha, 0)) destroy();
}

void obj_flame::die_down() {
    if (dragonbreath) image_alpha -= dragon_breath_fading * scr_delta_time();
    if (!molo) return;
    for (double* amount : {&image_xscale, &image_yscale, &image_alpha})
        *amount -= molotov_shrinking * scr_delta_time();
    if (at_most(image_xscale, 0)) destroy();
}

/// A fire that ends on a zombie climbs up along it.
void obj_flame::burn_out() {
    // The climber is not `shooted` either, so when its 2 frames are over it comes here as well and
    // starts the next one at the zombie, as long as one is still at its position.
    if (!shooted && at_point<obj_zombie>(position())) {
        auto& climber = create<obj_flame>(nearest<obj_zombie>(position())->position());
        climber.shooted = false;
        climber.set_motion(90, climbing_speed);
        climber.burn_for(climbing_life);
    }
    destroy();
}

/// Its particles are all that is seen of it.
void obj_flame::on_draw() {
    if (current_view() != 0) return;
    if (floor_flame) {
        const std::array offsets{0, 10 + round_even(random_real(10)), -10 - round_even(random_real(1))};
        for (const int offset : offsets) burst_fire({x + offset, y + floor_fire_depth}, particles_per_spot);
        return;
    }
    const Colour colour = upgrade ? Colour::aqua : Colour::orange;
    for (const Vec2 spot : {position(), previous_position()}) burst_flamer(spot, colour, particles_per_spot);
}

// --- What it touches ---

void obj_flame::hit_wall() {
    if (!floor_flame) destroy();
}

void obj_flame::hide_in_player() {
    if (shooted) visible = false;
}

void obj_flame::hide_in_gun(PlayerGun& gun) {
    if (!shooted || !gun.player()) return;
    const Shooter guns_flames = gun.player()->view_index == 0 ? Shooter::local_player : Shooter::other;
    // A gun hides only the flames of its own side, so one player's jet stays visible as it passes
    // the other's gun.
    if (shooter == guns_flames) visible = false;
}

void obj_flame::burn(obj_zombie& zombie) {
    zombie.hp -= burn_damage() + damage_bonus_against(zombie) + (upgrade ? blue_burn_damage() : 0);
    zombie.in_flames = 1;
    if (above(zombie.hp, 0)) return;
    // The claim is made before the owner is looked at, even for a flame that is not an own one, so
    // that an own flame touching the body later does not count the kill again.
    const bool first_to_claim = zombie.claim_kill();
    if (!is_own()) {
        credit_roster_kill(zombie, mp_id);
    } else if (first_to_claim) {
        count_flame_kill();
    }
}

void obj_flame::burn_look_alike(obj_ghost_zombie& zombie) {
    // Contact takes no hp from a look-alike. It only claims the kill when the hp has already run
    // out.
    if (at_most(zombie.hp, 0) && zombie.claim_kill()) count_flame_kill();
    zombie.in_flames = 1;
}

}  // namespace vyx
