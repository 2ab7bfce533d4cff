// How a zombie dies, and what its death pays.

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/awards.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/core/profile.hpp"
#include "game/core/sound.hpp"
#include "game/multiplayer/roster.hpp"
#include "game/multiplayer/zombie_sync.hpp"
#include "game/player/player.hpp"
#include "game/player/voice.hpp"
#include "game/rounds/gore.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/rounds/rewards.hpp"
#include "game/rounds/zombie.hpp"
#include "game/weapons/customisation.hpp"
#include "game/weapons/explosives.hpp"
#include "game/world/blocks.hpp"
#include "game/world/pickups.hpp"

namespace vyx {
namespace {

/// The customisation whose damage level hand grenades share.
constexpr int grenade_customisation = 17;

constexpr int blast_kill_xp = 2;
constexpr double blasted_hp = -50;     ///< Low enough for the body to burst.
constexpr double dead_head_hp = -100;  ///< A jumping head always bursts.
constexpr double singeing = 0.7;       ///< How a blast's survivor burns.

// How near each blast must be, box to box.
constexpr double grenade_reach = 2;
constexpr double impact_reach = 1;
constexpr double fireball_reach = 32;

struct PowerUpOdds {
    int roll;
    PowerUp kind;
};

constexpr PowerUpOdds power_up_odds[] = {
    {2, PowerUp::healing}, {3, PowerUp::cash},     {4, PowerUp::adrenaline},
    {5, PowerUp::damage},  {6, PowerUp::max_ammo}, {10, PowerUp::shield},
};

void roll_power_up(Vec2 at) {
    const auto* player = find<obj_player>();
    const int die = round_even(random_real(40 - (player ? player->skills.lucky_bastard : 0)));
    // A die of 3 becomes 3, which is cash, or 13, which is nothing. The skill shortens the range
    // of the die, so low winning totals come up more often.
    const auto* odds = std::ranges::find(power_up_odds, die + one_of({0, 10}), &PowerUpOdds::roll);
    if (odds == std::end(power_up_odds) || (odds->kind == PowerUp::shield && shield_is_up())) return;
    drop_power_up(at, odds->kind);
}

int chunks_of_a_blast() {
    return random_int(3, 5);
}

void burst_if_gory(Vec2 at) {
    if (global().bloodandgore) burst_into_gore(at, chunks_of_a_blast());
}

bool in_the_open(const Entity& zombie, const Entity& blast) {
    return !on_line<obj_solid_parent>(zombie.position(), blast.position());
}

void pay_blast_kill(obj_zombie& zombie) {
    // One check can hit the same zombie with several blasts. Each finds it dead, but only the
    // first claim is paid.
    if (!zombie.claim_kill()) return;
    count_kill();
    earn_combat_xp(blast_kill_xp);
}

}  // namespace

void start_blast_check() {
    for (obj_zombie& zombie : each<obj_zombie>()) zombie.check_blasts_soon();
}

void damage_all_zombies(double damage) {
    // Only lowers hp. Dying is left to succumb_to_wounds, and no kill is claimed here.
    for (obj_zombie& zombie : each<obj_zombie>()) zombie.hp -= damage;
}

bool obj_zombie::claim_kill() {
    return !std::exchange(kill_claimed, true);
}

// Blasts

obj_zombie::BlastToll obj_zombie::blast_toll() const {
    return {.grenade = 10, .grenade_upgrade = 2, .impact = 40, .fireball = 60};
}

void obj_zombie::check_blasts() {
    // Only the nearest of each sort is considered, so one check deals at most three hits.
    if (const auto* grenade = nearest<obj_grenade>(position())) suffer_blast(*grenade);
    if (const auto* explosive = nearest<obj_grenade2>(position())) suffer_blast(*explosive);
    if (const auto* fireball = nearest<o_explosion>(position())) suffer_blast(*fireball);
}

void obj_zombie::suffer_blast(const obj_grenade& grenade) {
    if (!grenade.xplode || distance_to(grenade) >= grenade_reach) return;
    if (global().bloodandgore) create<obj_zombie_splatter>(position());
    const BlastToll toll = blast_toll();
    const int upgrades = scr_custom_weapons(customisable(grenade_customisation).weapon, Track::damage);
    // Only the base damage is scaled by the frame time. At a factor of 1 with 3 upgrades, the toll
    // is 10 + 2 * 3 = 16.
    if (survives_blast(toll.grenade * scr_delta_time() + toll.grenade_upgrade * upgrades)) return;
    // A grenade's victim splatters even without the gore; only the chunks need it.
    burst_into_gore(position(), global().bloodandgore ? chunks_of_a_blast() : 0);
    if (settle_kill(grenade)) pay_blast_kill(*this);
}

void obj_zombie::suffer_blast(const obj_grenade2& explosive) {
    if (!explosive.xplode || distance_to(explosive) >= impact_reach || !in_the_open(*this, explosive)) return;
    if (survives_blast(blast_toll().impact * scr_delta_time())) return;
    burst_if_gory(position());
    // settle_kill stands first so that the roster is credited in a challenge too, where the kill
    // itself is not paid.
    if (settle_kill(explosive) && !in_challenge()) pay_blast_kill(*this);
}

void obj_zombie::suffer_blast(const o_explosion& fireball) {
    // Exactly 32 away still counts as a hit, unlike the limits of the other two blasts. A fireball
    // is not asked for an owner, so settle_kill is not called for it.
    if (distance_to(fireball) > fireball_reach || !in_the_open(*this, fireball)) return;
    if (survives_blast(blast_toll().fireball * scr_delta_time())) return;
    burst_if_gory(position());
    if (!in_challenge()) pay_blast_kill(*this);
}

bool obj_zombie::survives_blast(double damage) {
    hp -= damage;
    if (above(hp, 0)) {
        in_flames = singeing;
        return true;
    }
    died_in_xplode = true;
    // Replaces whatever hp was left, so a narrow kill also falls below bursting_hp. The zombie is
    // not destroyed here; succumb_to_wounds acts on this value.
    hp = blasted_hp;
    return false;
}

bool obj_zombie::settle_kill(const ShotOwner& killer) {
    // A tank counts as settled whoever fired, and gets no roster credit here.
    if (type == ZombieKind::tank) return true;
    if (killer.is_own()) credit_roster_kill(*this, killer.mp_id);
    return killer.is_own();
}

// Dying

void obj_zombie::succumb_to_wounds() {
    // Rounded, so a zombie with 0.4 left dies although survives_blast let it live.
    const int health = round_even(hp);
    if (is_walking_header()) {
        // A walking header is never destroyed here; it goes on as a head. From a start of 500,
        // wearing it down to 8 leaves a head with 250, while a hit that takes it straight to 0 or
        // below leaves one with the full 500.
        if (health <= 10) shed_body(health <= 0 ? start_hp : start_hp / 2);
        return;
    }
    if (health > 0) return;
    // Puts the head below bursting_hp, so the next test always takes the bursting path. The flag
    // set there must be in place before destroy, because on_destroy sends it and leave_remains
    // chooses by it.
    if (is_jumping_head()) hp = dead_head_hp;
    if (at_most(hp, bursting_hp)) {
        died_in_xplode = true;
        burst_if_gory(position());
    }
    destroy();
}

void obj_zombie::shed_body(double head_hp) {
    // The corpse is left first, while the zombie still wears its walking body.
    leave_corpse();
    sprite_index = spr_header_jump;
    hp = head_hp;
    speedi = roll_speed(kind_info(type).as_head->speed, global().level);
    // The head is a kill of its own: claim_kill succeeds once for the body and once more for the
    // head.
    kill_claimed = false;
}

void obj_zombie::on_destroy() {
    scr_zombie_send_deathcall(*this, died_in_xplode);
    leave_wave();
    release_player();
    drop_prizes();
    // Both depths must be free. The probe at 16 alone could pass beneath a thin floor on which the
    // zombie stands.
    if (place_free(x, y + 3) && place_free(x, y + 16)) award_trophy(Trophy::air_kill);
    drop_cash();
    scr_add_points(points_per_kill);
    if (!in_challenge()) roll_power_up(position());
    if (visible) leave_remains();
}

void obj_zombie::leave_wave() const {
    Globals& game = global();
    if (active) --game.active_zombieamount;
    --game.active_zombies;
    --game.total_zombies;
    // Gives back the place that choose_kind took, so fat_zombie_allowed can let another one in.
    if (auto* counter = find<obj_level_counter>(); counter && type == ZombieKind::fat) --counter->fatsos;
}

void obj_zombie::drop_prizes() const {
    const int level = global().level;
    // Zombies born in round 35 are all rare, so there only one in six drops a material. In other
    // rounds a rare one always tries to.
    if (rare && (level != rare_round || one_in(6))) scr_create_craft_material(position());
    if (type == ZombieKind::header && level == header_round) drop_bullet_upgrade({x, y - 16});

    // A doctor that leaves alive has got away with the money.
    if (type == ZombieKind::doctor && round_even(hp) <= 0 && global().money() > 0) {
        scr_sound_play(snd_doctor_death);
        award_trophy(Trophy::taxidermy);
        drop_bullet_upgrade(position());
    }
}

void obj_zombie::leave_remains() const {
    if (type == ZombieKind::doctor) {
        create<obj_poof>(position());
        remark_on_death(remark_delay);
    }
    // A blown-up body throws droplets and stays silent; otherwise there may be a cry, and a corpse
    // if its kind leaves one.
    if (died_in_xplode) {
        throw_droplets();
    } else {
        cry_out();
        leave_corpse();
    }
    if (type == ZombieKind::fat) burst_into_gore(position(), chunks_of_a_body);
    create<obj_blood_on_wall>(position());
}

}  // namespace vyx
