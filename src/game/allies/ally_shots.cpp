/*
 * Derives the shots of bots and of player 2 from the weapon table. Both functions copy the table's
 * shot and overwrite only the fields that differ, so other changes to the table reach them too.
 * The blade shotgun is the exception: both return one fixed volley in its place.
 */
#include "game/allies/ally_shots.hpp"

#include "assets/sounds.hpp"

namespace vyx {
namespace {

constexpr Shot blade_shotgun_volley{.projectile = Projectile::blade_and_pellets,
                                    .kind = BulletKind::blade,
                                    .pierce = 20,
                                    .damage = 4,
                                    .speed = 0.4,
                                    .shake = -10,
                                    .sound = snd_bg_shot,
                                    .haptic = Haptic::strong_shot};

constexpr double bot_lupara_damage = 14;

}  // namespace

Shot bot_shot(Weapon weapon) {
    if (weapon == Weapon::blade_shotgun) return blade_shotgun_volley;
    Shot shot = shot_of(weapon);
    // The blade shotgun has returned by now with the damage of its volley. Of the other weapons,
    // the lupara alone gets a fixed figure here instead of its damage in the table.
    shot.damage = weapon == Weapon::lupara ? bot_lupara_damage : weapon_info(weapon).hit.damage;
    return shot;
}

Shot player2_shot(WeaponCode code) {
    Shot shot = shot_of(code);
    // The shot comes from the full code but the changes go by its base, so codes with the same
    // base are changed alike. Without a default, a compiler can warn of a weapon that has no case.
    switch (code.base()) {
        case Weapon::minigun: shot.speed = 1.6; break;
        case Weapon::rpg:
            shot.first_frame = 1;
            shot.speed = 0.6;
            shot.casing = Casing::bullet;
            break;
        case Weapon::spas:
            shot.kind = BulletKind::plain;
            shot.speed = 0.6;
            break;
        case Weapon::bg:
            shot.projectile = Projectile::bullet;
            shot.pierce = 10;
            break;
        case Weapon::blade_shotgun: return blade_shotgun_volley;
        // Depends on the table's shot: with a burst the rounds become 0, without one 1.
        case Weapon::famas: shot.rounds = shot.burst > 0 ? 0 : 1; break;
        case Weapon::megu: shot.speed = 0.8; break;
        case Weapon::p90: shot.casing = Casing::none; break;
        // Player 2 fires these as player 1 does.
        // clang-format off
        case Weapon::none: case Weapon::pistol: case Weapon::uzi: case Weapon::shotgun:
        case Weapon::chainsaw: case Weapon::rifle: case Weapon::m32: case Weapon::flamer: case Weapon::ak47:
        case Weapon::rpk: case Weapon::mp5: case Weapon::raygun: case Weapon::aug: case Weapon::db_shotgun:
        case Weapon::deagle: case Weapon::awp: case Weapon::crossbow: case Weapon::ggg_gannon:
        case Weapon::dom: case Weapon::thompson: case Weapon::winchester: case Weapon::lupara:
        case Weapon::murphy: case Weapon::m60: break;
            // clang-format on
    }
    return shot;
}

}  // namespace vyx
