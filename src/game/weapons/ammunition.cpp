// What a player's gun carries, and how the HUD shows it.

#include <utility>

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/perks.hpp"
#include "game/player/local_player.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/weapons/player_gun.hpp"

namespace vyx {

namespace {

// The Minigun and the GGG-Gannon keep all their rounds in the magazine.
constexpr int minigun_refill = 300;
constexpr int minigun_capacity = 1000;
constexpr int gannon_refill = 500;

constexpr int upgraded_megu_refill = 20;
constexpr int upgraded_dom_refill = 10;

int refill_of(const PlayerGun& gun, Weapon weapon) {
    const bool upgraded = gun.holds({weapon, true});
    if (upgraded && weapon == Weapon::megu) return upgraded_megu_refill;
    if (upgraded && weapon == Weapon::dom) return upgraded_dom_refill;
    return weapon_info(weapon).supply.refill;
}

void refill(PlayerGun& gun) {
    const int factor = ammo_factor();
    // Read before the magazines are filled, because the last step needs to know whether the gun in
    // hand was empty.
    const bool ran_dry = gun.bul[gun.weapon] == 0;
    gun.grenades = full_grenades();
    // The reserve moves into the magazine: with 50 rounds in it, 100 in reserve and a factor of 1
    // it ends at 450. No limit applies here; scr_ammo_roof sets it.
    gun.bul[Weapon::minigun] += std::exchange(gun.clip[Weapon::minigun], 0) + minigun_refill * factor;
    gun.bul[Weapon::ggg_gannon] = gannon_refill * factor;
    // Reserves are set to the refill, not added to, so a larger reserve shrinks to it.
    for (const Weapon weapon : all_weapons) gun.clip[weapon] = refill_of(gun, weapon) * factor;

    // The Minigun and the GGG-Gannon have no reload that would make them ready again.
    if (ran_dry && gun.bul[gun.weapon] > 0) gun.canshoot = true;
}

/// A slot without a name of its own keeps what it showed before.
void label_slot(WeaponCode code, SpriteId& icon, std::string_view& name) {
    const WeaponInfo& row = weapon_info(code.base());
    // Leaves before either is written, so that icon and name stay a matching pair.
    if (row.name.empty()) return;
    icon = code.upgraded() ? row.upgraded_icon : row.icon;
    name = code.upgraded() ? row.upgraded_name : row.name;
}

}  // namespace

int full_grenades(bool more_is_better) {
    constexpr int supply = 2;
    constexpr int larger_supply = 4;
    return more_is_better ? larger_supply : supply;
}

int full_grenades() {
    return full_grenades(scr_use_perk(Perk::more_is_better));
}

void scr_start_ammo(PlayerGun& gun) {
    gun.grenades = full_grenades();
    for (const Weapon weapon : all_weapons) {
        gun.bul[weapon] = weapon_info(weapon).supply.start_magazine;
        gun.clip[weapon] = weapon_info(weapon).supply.start_reserve;
    }
}

void scr_max_ammo() {
    for (PlayerGun& gun : each<PlayerGun>()) refill(gun);
}

void scr_ammo_roof(PlayerGun& gun) {
    const int factor = ammo_factor();
    for (const Weapon weapon : all_weapons) {
        if (const auto cap = weapon_info(weapon).supply.cap)
            gun.clip[weapon] = std::min(gun.clip[weapon], *cap * factor);
    }

    int& belt = gun.bul[Weapon::minigun];
    // The reserve is emptied even when it does not fit: with a factor of 1, 900 rounds in the
    // magazine and 200 in reserve become 1000, and 100 are lost.
    belt = std::min(belt + std::exchange(gun.clip[Weapon::minigun], 0), minigun_capacity * factor);

    int& charges = gun.clip[Weapon::dom];
    // With a factor of 1, 11 charges or more fall back to 10, and smaller counts stay as they are.
    if (charges >= (upgraded_dom_refill + 1) * factor) charges = upgraded_dom_refill * factor;
}

void scr_gun_ico(PlayerGun& gun) {
    label_slot(gun.slot1, gun.gun_ico1, gun.gun_name1);
    label_slot(gun.slot2, gun.gun_ico2, gun.gun_name2);
}

// Rounds up, so that a partly used icon still shows: at 3 rounds to an icon, 7 rounds give 3
// icons, if the row allows that many.
int magazine_icons(Weapon weapon, int rounds) {
    const Indicator& row = weapon_info(weapon).indicator;
    int shown = 0;
    while (shown < row.icons && above(rounds, shown * row.rounds_per_icon)) ++shown;
    return shown;
}

void scr_bullet_drawer() {
    constexpr Vec2 from_top_right{-140, 16};
    constexpr double spacing = 5;

    // Goes by the view being drawn, so each view shows the rounds of its own player.
    const LocalPlayer* player = player_of_view(current_view());
    const PlayerGun* gun = player ? player->gun() : nullptr;
    if (!gun || gun->katana_out()) return;

    const RoundIcon icon = weapon_info(gun->weapon.base()).indicator.icon;
    const SpriteId sprite = icon == RoundIcon::meat ? spr_meat : spr_ammo_bullet;
    // The enum's value doubles as the frame number in spr_ammo_bullet, so the order of RoundIcon
    // has to match the frames of that sprite. The meat has a separate sprite and uses frame 0.
    const int frame = icon == RoundIcon::meat ? 0 : static_cast<int>(icon);
    const View& shown = view(current_view());
    const Vec2 first = Vec2{shown.right(), shown.y} + from_top_right;
    const int count = magazine_icons(gun->weapon.base(), gun->bul[gun->weapon]);
    for (int i = 0; i < count; ++i) draw_sprite(sprite, frame, first.x + spacing * i, first.y);
}

}  // namespace vyx
