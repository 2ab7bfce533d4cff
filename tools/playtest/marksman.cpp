/*
 * Scores guns and picks targets from the current state, keeping nothing between calls. The slot
 * and purchase functions compare the same rough firepower but ask for different supplies: one
 * round is enough to fight with a gun, while two magazines are needed for it to count as lasting.
 * Targets are measured to the spot that would be aimed at.
 */
#include "playtest/marksman.hpp"

#include "engine/engine.hpp"
#include "game/allies/navigator.hpp"
#include "game/rounds/zombie_body.hpp"

namespace vyx {
namespace {

/// The chainsaw never runs dry.
int rounds_left(const PlayerGun& gun, WeaponCode code) {
    constexpr int endless = 999;
    return code.base() == Weapon::chainsaw ? endless : gun.bul[code] + gun.clip[code];
}

/// Roughly, the damage of a frame of firing.
double firepower(WeaponCode code) {
    // Only an empty code scores 0 here. The minimums below keep every real gun above it, so
    // callers can read 0 as unusable.
    if (code.empty()) return 0;
    const Shot shot = shot_of(code);
    const int frames = std::max(frame_count(weapon_info(code.base()).sprite), 1);
    const bool scatters =
        shot.projectile == Projectile::pellets || shot.projectile == Projectile::blade_and_pellets;
    // Damage 4, burst 2 and speed 1 over 4 frames give 2. A scattering gun counts three hits
    // instead of its burst.
    return std::max(shot.damage, 0.5) * (scatters ? 3 : std::max(shot.burst, 1)) * std::max(shot.speed, 0.5) /
           frames;
}

/// A gun's firepower, or 0 if it has fewer rounds than that.
double firepower_with(const PlayerGun& gun, WeaponCode code, int least_rounds) {
    return rounds_left(gun, code) >= least_rounds ? firepower(code) : 0;
}

double lasting_firepower(const PlayerGun& gun, WeaponCode code) {
    // With a magazine of 30, a gun holding 59 rounds scores 0 and one holding 60 its full
    // firepower.
    return firepower_with(gun, code, 2 * magazine_of(code));
}

}  // namespace

Slot best_slot(const PlayerGun& gun) {
    const double first = firepower_with(gun, gun.slot1, 1);
    const double second = firepower_with(gun, gun.slot2, 1);
    if (first == 0 && second == 0) return Slot::melee;
    return first >= second ? Slot::first : Slot::second;
}

Slot spare_slot(const PlayerGun& gun) {
    if (gun.slot2.empty()) return Slot::first;  // The purchase goes to the empty slot by itself.
    // A strong gun that is short of rounds scores 0 here, so it can be the one given up. A tie
    // gives up the second.
    return lasting_firepower(gun, gun.slot1) < lasting_firepower(gun, gun.slot2) ? Slot::first : Slot::second;
}

bool worth_buying(const PlayerGun& gun, Weapon offer) {
    const double best = std::max(lasting_firepower(gun, gun.slot1), lasting_firepower(gun, gun.slot2));
    constexpr double worthwhile_gain = 1.3;
    // Against a best of 2 the offer must exceed 2.6. If no gun is well supplied, best is 0 and any
    // real weapon is worth it.
    return firepower(offer) > best * worthwhile_gain;
}

bool fights_up_close(const PlayerGun& gun) {
    const Slot slot = best_slot(gun);
    return slot == Slot::melee || (slot == Slot::first ? gun.slot1 : gun.slot2).base() == Weapon::chainsaw;
}

Vec2 weak_spot(const ZombieBody& zombie) {
    if (zombie.headless || zombie.legless) return zombie.box().centre();
    switch (zombie.type) {
        case ZombieKind::civil:
        case ZombieKind::mummy: return {zombie.x, zombie.y - 22};
        case ZombieKind::runner: return {zombie.x, zombie.y - 8};
        case ZombieKind::fat:
        case ZombieKind::doctor:
        case ZombieKind::swat:
        case ZombieKind::header:
        case ZombieKind::rover:
        case ZombieKind::tank: return zombie.box().centre();
    }
    return zombie.box().centre();
}

const ZombieBody* choose_victim(Vec2 from, double range, const Navigator& navigator) {
    constexpr double bleeding_bonus = 80;  // A headless one dies by itself, so it counts as farther away.
    const ZombieBody* victim = nullptr;
    // Starts at the range, so a victim must be strictly nearer. The bonus counts as well: a
    // bleeding zombie 100 away is rated 180 and falls outside a range of 150.
    double nearest = range;
    for (const ZombieBody& zombie : each<ZombieBody>()) {
        const Vec2 spot = weak_spot(zombie);
        const double gap = distance_between(from, spot);
        const bool bleeding = zombie.headless && zombie.type != ZombieKind::tank && gap > 60;
        const double distance = gap + (bleeding ? bleeding_bonus : 0);
        // The clear shot is tested last, and so only for a zombie that would otherwise become the
        // victim.
        if (zombie.hp <= 0 || distance >= nearest || !navigator.has_clear_shot(from, spot)) continue;
        victim = &zombie;
        nearest = distance;
    }
    return victim;
}

}  // namespace vyx
