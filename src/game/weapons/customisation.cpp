/*
 * Keeps the bought weapon improvements and the kills per weapon in the profile. A weapon's place
 * in the table below is its customisation id, and that id and the track's number form the key of a
 * saved level. Kills are stored in another section, under the weapon's own number, so weapons
 * without an id can be counted too.
 */
#include "game/weapons/customisation.hpp"

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "engine/storage/ini_file.hpp"
#include "game/core/ini_store.hpp"
#include "game/weapons/weapon_table.hpp"

namespace vyx {

namespace {

constexpr std::string_view levels_section = "wpn_up";
constexpr std::string_view kills_section = "fav_weapon";

/// By customisation id.
constexpr std::array<Customisable, customisable_count> customisables{{
    {Weapon::pistol, "Pistol"},
    {Weapon::uzi, "UZI"},
    {Weapon::mp5, "MP5"},
    {Weapon::rifle, "Rifle"},
    {Weapon::shotgun, "Shotgun"},
    {Weapon::spas, "Auto-Shotgun"},
    {Weapon::ak47, "AK47"},
    {Weapon::aug, "AUG"},
    {Weapon::db_shotgun, "DB-Shotgun"},
    {Weapon::rpk, "RPK"},
    {Weapon::famas, "Famas"},
    {Weapon::p90, "P90"},
    {Weapon::flamer, "Flamethrower"},
    {Weapon::crossbow, "Crossbow"},
    {Weapon::awp, "AWP"},
    {Weapon::minigun, "Minigun"},
    {Weapon::bg, "BG"},
    {Weapon::ggg_gannon, "RiDoRiziRaruvu"},
    {Weapon::thompson, "Thompson"},
    {Weapon::winchester, "Winchester"},
    {Weapon::lupara, "Lupara"},
    {Weapon::murphy, "The Murphy"},
    {Weapon::m60, "M60"},
}};

std::string level_key(int id, Track track) {
    // The damage track of the MP5, id 2, is stored as "2up1". Changing this format would orphan
    // the saved levels.
    return fmt::format("{}up{}", id, static_cast<int>(track));
}

std::string kills_key(Weapon weapon) {
    return fmt::format("weapon{}", static_cast<int>(weapon));
}

}  // namespace

Customisable customisable(int id) {
    // An id out of range gives an entry with `Weapon::none` and no name.
    return id >= 0 && id < customisable_count ? customisables[static_cast<std::size_t>(id)] : Customisable{};
}

std::optional<int> scr_get_weapon_id(WeaponCode code) {
    const auto found = std::ranges::find(customisables, code.base(), &Customisable::weapon);
    if (code.upgraded() || found == customisables.end()) return std::nullopt;
    // The id is the position in the table, so moving or inserting a row would hand saved levels to
    // other weapons.
    return static_cast<int>(found - customisables.begin());
}

int scr_custom_weapons(WeaponCode code, Track track) {
    const std::optional<int> id = scr_get_weapon_id(code);
    return id ? scr_ini_read_int(levels_section, level_key(*id, track)) : 0;
}

void set_custom_level(Weapon weapon, Track track, int level) {
    const std::optional<int> id = scr_get_weapon_id(weapon);
    if (!id) return;
    if (level == 0) {
        // Level 0 is kept as the absence of a key, not as a stored zero.
        profile_store().erase(levels_section, level_key(*id, track));
    } else {
        scr_ini_write_real(levels_section, level_key(*id, track), level);
    }
}

void count_weapon_kill(Weapon weapon) {
    const std::string key = kills_key(weapon);
    scr_ini_write_real(kills_section, key, scr_ini_read_real(kills_section, key) + 1);
}

Weapon scr_fav_weapon() {
    Weapon favourite = Weapon::pistol;
    // Starting at 1 passes over weapons without a kill, so the pistol stays. As only fewer kills
    // are skipped, counts of 3, 5 and 5 give the third weapon.
    double most_kills = 1;
    for (const Weapon weapon : all_weapons) {
        const double kills = scr_ini_read_real(kills_section, kills_key(weapon));
        if (kills < most_kills) continue;
        most_kills = kills;
        favourite = weapon;
    }
    return favourite;
}

}  // namespace vyx
