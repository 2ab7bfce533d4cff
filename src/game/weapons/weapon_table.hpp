#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/assets/ids.hpp"
#include "game/core/haptics.hpp"
#include "game/weapons/projectile_kinds.hpp"
#include "game/weapons/weapon_code.hpp"

namespace vyx {

/// What leaves the muzzle.
enum class Projectile {
    none,  ///< The chainsaw cuts, and the D.O.M. strikes when its animation ends.
    bullet,
    pellets,            ///< Three bullets in a fan, which can take a zombie's legs.
    blade_and_pellets,  ///< One spinning blade along the aim, and three pellets.
    launcher_round,
    flame,
};

/// One pull of the trigger. The table holds player 1's; the other guns change a copy where they differ.
struct Shot {
    Projectile projectile = Projectile::bullet;
    BulletKind kind = BulletKind::plain;
    std::optional<int> pierce;  ///< `own_hp`, where it is not the bullet's own default.
    int bounces = 1;            ///< `bounce_hp`.
    double damage = 0;          ///< What each bullet carries, before customisation and upgrade.
    double muzzle_drop = 0;     ///< How far below the gun the bullet starts.
    int burst = 0;              ///< Rounds in all, if the pull starts a burst.
    int rounds = 1;             ///< Taken from the magazine.
    int first_frame = 0;        ///< Where the firing animation starts.
    double speed = 0;           ///< Of the firing animation at 30 frames a second; 0 if there is none.
    double rate_step = 0;       ///< Added to that for each level of shooting speed.
    double shake = 0;           ///< How hard it shakes the holder's view.
    SoundId sound = SoundId::none;
    Haptic haptic = Haptic::none;
    Casing casing = Casing::none;
};

struct Reload {
    SpriteId sprite = SpriteId::none;  ///< None for a weapon that is never reloaded this way.
    SpriteId upgraded_sprite = SpriteId::none;
    double speed = 0;  ///< Of its animation at 30 frames a second.
    SoundId sound = SoundId::none;
    bool sound_overlaps = false;  ///< The sound starts even while it is still playing.
    bool holds_fire = true;       ///< Sets the gun's `reload`.
    bool shell_by_shell = false;  ///< Each pass of the animation loads one round.
    int resume_frame = 0;         ///< Where the passes after the first begin.
    bool starts_over = false;     ///< Bought during a reload, the weapon is emptied and loaded afresh.
};

/// A player's ammunition. The refill and the cap double with the prestige bonus.
struct Supply {
    int start_magazine = 0;
    int start_reserve = 0;
    int refill = 0;          ///< The reserve after an ammunition refill.
    std::optional<int> cap;  ///< The most that the reserve may hold, if there is a limit.
};

/// What a local player's bullet takes from a zombie. Other bullets carry their damage with them.
struct Hit {
    double damage = 0;
    double per_level = 0;  ///< Added for each level of the damage track.
    double falloff = 0;    ///< Both are divided by this times the flight time, once that passes 1.
};

/// The numbers are frames of the HUD's ammunition sheet; meat has a picture of its own.
enum class RoundIcon { bullet, shell, grenade, fuel, blade, cell, bolt, rocket, meat };

/// The row of icons that shows how full the magazine is.
struct Indicator {
    RoundIcon icon = RoundIcon::bullet;
    int icons = 0;
    double rounds_per_icon = 1;
};

/// One row of the weapon table.
struct WeaponInfo {
    Weapon weapon = Weapon::none;
    std::string_view name;  ///< As the HUD's weapon list shows it.
    std::string_view upgraded_name;
    SpriteId sprite = SpriteId::none;  ///< In the hand.
    SpriteId upgraded_sprite = SpriteId::none;
    SpriteId icon = SpriteId::none;
    SpriteId upgraded_icon = SpriteId::none;
    int magazine = 0;           ///< 0 for a weapon without one.
    int upgraded_magazine = 0;  ///< 0 where the upgrade leaves it as it is.
    Supply supply;
    Indicator indicator;
    Reload reload;
    Shot shot;
    Hit hit;
};

inline constexpr auto all_weapons = [] {
    std::array<Weapon, last_weapon> weapons{};
    for (std::size_t i = 0; i < weapons.size(); ++i) weapons[i] = static_cast<Weapon>(i + 1);
    return weapons;
}();

/// The row of a weapon; an empty row for `Weapon::none`.
const WeaponInfo& weapon_info(Weapon weapon);

/// The row's shot, with what the upgrade changes in it.
Shot shot_of(WeaponCode code);

/// The rounds in a full magazine, which the upgrade enlarges for some weapons.
int magazine_of(WeaponCode code);

/// The upgraded twin of a gun's sprite if `code` is upgraded and there is one, else the sprite itself.
SpriteId scr_upgrade_init(SpriteId sprite, WeaponCode code);

/// The other way round: the sprite of which this is the upgraded twin, else the sprite itself.
SpriteId plain_look(SpriteId sprite);

// A gun's sprite says what it is doing. These also know the bloody and the upgraded looks.
bool is_chainsaw_sprite(SpriteId sprite);
bool is_katana_sprite(SpriteId sprite);
bool is_shell_by_shell_reload(SpriteId sprite);

}  // namespace vyx
