/*
 * Reads and writes the player's purchases straight in the profile, with no copy held in memory.
 * Skills, items, materials and special weapons are each mapped to a section and key by an overload
 * of counter_of, and the public functions go through the counter it gives. The overkill bonuses
 * share a single string of flags instead.
 */
#include "game/core/unlocks.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include <fmt/core.h>

#include "game/core/ini_store.hpp"

namespace vyx {

namespace {

constexpr std::size_t overkill_bonuses = 6;

/// A key of the profile that counts something.
struct Counter {
    std::string_view section;
    std::string key;

    // A negative number in the profile counts as 0.
    int get() const { return std::max(scr_ini_read_int(section, key), 0); }
    void set(int count) const { scr_ini_write_real(section, key, count); }
};

Counter counter_of(Skill skill) {
    return {"rank", fmt::format("skill{}", static_cast<int>(skill))};
}

// Items before flame_trap use their own number as the key. From there on the keys have a gap and
// come from the table: flame_trap gives item2, and security_bot, one further, gives item5.
Counter counter_of(Item item) {
    constexpr std::array workbench_keys{"item2", "item5", "item6", "item7", "item8", "item9"};
    if (item < Item::flame_trap) return {"accessories", fmt::format("item{}", static_cast<int>(item))};
    return {"workbench", workbench_keys.at(static_cast<int>(item) - static_cast<int>(Item::flame_trap))};
}

Counter counter_of(Material material) {
    return {"workbench", fmt::format("material{}", static_cast<int>(material))};
}

// The key's number is the weapon's place in special_weapons, so crossbow is weapon1. Reordering
// that array would attach stored purchases to other weapons.
std::optional<Counter> counter_of(Weapon weapon) {
    const auto special = std::ranges::find(special_weapons, weapon);
    if (special == special_weapons.end()) return std::nullopt;
    return Counter{"weaponry", fmt::format("weapon{}", special - special_weapons.begin())};
}

/// A "0" or a "1" for each bonus, whatever the profile holds.
std::string overkill_flags() {
    std::string flags = scr_ini_read_string("content", "FF0");
    // Pads a short string and cuts a long one, so the at() calls below find a character for each
    // bonus. A stored "1x9" becomes "101000".
    flags.resize(overkill_bonuses, '0');
    for (char& flag : flags) flag = flag >= '1' && flag <= '9' ? '1' : '0';
    return flags;
}

}  // namespace

int skill_level(Skill skill) {
    return counter_of(skill).get();
}

void set_skill_level(Skill skill, int level) {
    counter_of(skill).set(level);
}

bool owns_overkill(Overkill bonus) {
    return overkill_flags().at(static_cast<std::size_t>(bonus)) == '1';
}

void grant_overkill(Overkill bonus) {
    // The whole string is written back, so the bonuses already owned have to be read first.
    std::string flags = overkill_flags();
    flags.at(static_cast<std::size_t>(bonus)) = '1';
    scr_ini_write_string("content", "FF0", flags);
}

int overkill_count() {
    return static_cast<int>(std::ranges::count(overkill_flags(), '1'));
}

int stock(Item item) {
    return counter_of(item).get();
}

void set_stock(Item item, int count) {
    counter_of(item).set(count);
}

// An empty stock leaves the profile unwritten.
bool use_stock(Item item) {
    const int count = stock(item);
    if (count > 0) set_stock(item, count - 1);
    return count > 0;
}

int stock(Material material) {
    return counter_of(material).get();
}

void set_stock(Material material, int count) {
    counter_of(material).set(count);
}

bool weapon_unlocked(Weapon weapon) {
    const std::optional<Counter> bought = counter_of(weapon);
    return !bought || bought->get() > 0;
}

// A weapon that is not special has no counter, and nothing is written for it.
void unlock_weapon(Weapon weapon) {
    if (const std::optional<Counter> bought = counter_of(weapon)) bought->set(1);
}

}  // namespace vyx
