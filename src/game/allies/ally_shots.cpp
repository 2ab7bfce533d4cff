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
    shot.damage = weapon == Weapon::lupara ? bot_lupara_damage : weapon_info(weapon).hit.damage;
    return shot;
}

Shot player2_shot(WeaponCode code) {
    Shot shot = shot_of(code);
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
        case Weapon::famas: shot.rounds = shot.burst > 0 ? 0 : 1; break;
        case Weapon::megu: shot.speed = 0.8; break;
        case Weapon::p90: shot.casing = Casing::none; break;
        default: break;
    }
    return shot;
}

}  // namespace vyx
