#include "game/player/snapshot.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "game/core/globals.hpp"
#include "game/player/player.hpp"
#include "game/weapons/player_gun.hpp"

namespace vyx {
namespace {

constexpr std::string_view section = "game";

/// Far beyond any round that is played. A saved round above it can only be a damaged or edited file, and is
/// read as this one, so that what the round's sums make of it stays within range.
constexpr int last_saved_round = 1'000'000;

WeaponCode stored_weapon(std::string_view key, WeaponCode otherwise) {
    return WeaponCode::from_number(settings_file().whole(section, key, otherwise.number()))
        .value_or(otherwise);
}

}  // namespace

IniFile& settings_file() {
    return ini("settings.ini");
}

void scr_save() {
    const auto* player = find<obj_player>();
    const PlayerGun* gun = player ? player->gun() : nullptr;
    if (!gun) return;

    IniFile& snapshot = settings_file();
    snapshot.set(section, "load", 1);
    snapshot.set(section, "current_round", global().level);
    snapshot.set(section, "current_money", global().money());
    snapshot.set(section, "current_hp", player->hp);
    snapshot.set(section, "weapon1", gun->slot1.number());
    snapshot.set(section, "weapon2", gun->slot2.number());
    snapshot.set(section, "grenades", gun->grenades);
    snapshot.set(section, "meat", gun->meat_peace);
}

bool claim_snapshot() {
    const bool waiting = settings_file().whole(section, "load") == 1;
    if (waiting) settings_file().set(section, "load", 0.0);
    return waiting;
}

void apply_snapshot(obj_player& player) {
    const IniFile& snapshot = settings_file();
    global().level = std::min(snapshot.whole(section, "current_round", 1), last_saved_round);
    player.set_cash(snapshot.real(section, "current_money", player.cash()));
    player.hp = snapshot.whole(section, "current_hp", full_hp);

    PlayerGun* gun = player.gun();
    if (!gun) return;
    gun->slot1 = stored_weapon("weapon1", Weapon::pistol);
    gun->slot2 = stored_weapon("weapon2", Weapon::none);
    gun->grenades = snapshot.whole(section, "grenades", 2);
    gun->meat_peace = snapshot.whole(section, "meat");
}

}  // namespace vyx
