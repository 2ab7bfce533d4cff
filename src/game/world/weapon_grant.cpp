/*
 * Puts a granted weapon into a player's gun and answers what that gun holds. give_weapon settles
 * the weapon's form first, then the slot, then the ammunition, and ends with the banner.
 */
#include "game/world/weapon_grant.hpp"

#include "engine/scene/queries.hpp"
#include "game/player/local_player.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/weapons/player_gun.hpp"

namespace vyx {
namespace {

// Both slots are searched before a free one is considered, so a weapon is never held twice by a
// refill.
Slot slot_for(const PlayerGun& gun, WeaponCode code) {
    if (gun.slot2 == code) return Slot::second;
    if (gun.slot1 == code) return Slot::first;
    return gun.slot2.empty() || gun.katana_out() ? Slot::second : gun.usedslot;
}

}  // namespace

void give_weapon(LocalPlayer& player, const WeaponGrant& grant) {
    PlayerGun* gun = player.gun();
    if (!gun) return;
    const WeaponCode code = gun->form_of(grant.weapon);
    // Must come first, as slot_in_use follows usedslot.
    gun->usedslot = slot_for(*gun, code);
    gun->slot_in_use() = code;
    gun->weapon = code;
    gun->sprite_index = weapon_info(grant.weapon).sprite;
    gun->bul[code] = grant.magazine;
    // `clip` is the reserve and `bul` above the magazine. With 40 left, a grant of 105 that tops
    // up gives 145.
    gun->clip[code] = grant.reserve + (grant.tops_up ? gun->clip[code] : 0);
    if (grant.arms) gun->canshoot = true;
    show_weapon_banner(player, grant.banner);
}

bool carries(const LocalPlayer* player, WeaponCode code) {
    return player && player->gun() && player->gun()->holds(code);
}

bool carries_any(const LocalPlayer* player, Weapon weapon) {
    return player && player->gun() && player->gun()->holds_any(weapon);
}

void show_weapon_banner(const LocalPlayer& player, std::string_view name) {
    if (auto* game = find<obj_level_counter>()) game->show_new_gun(name, player.view_index);
}

}  // namespace vyx
