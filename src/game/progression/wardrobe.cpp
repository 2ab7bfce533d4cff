/*
 * Keeps clothing in one section of the profile: ownership under a key for each garment and item,
 * and what is worn under a key for each wearer and garment. Ownership is shared, so an item
 * granted once counts as owned whoever wears it. Changes for the player also go into the global
 * state, while those for bots are just stored.
 */
#include "game/progression/wardrobe.hpp"

#include "engine/engine.hpp"
#include "game/core/globals.hpp"
#include "game/core/ini_store.hpp"
#include "game/player/outfit.hpp"

namespace vyx {

namespace {

constexpr std::string_view section = "clothing";

constexpr int items_on_sale = 47;  ///< Of hair and of tops alike.
constexpr int hair_price = 2;
constexpr int top_price = 3;
constexpr int last_cheap_item = 16;
constexpr int surcharge = 2;  ///< On every item after that.

// Follows the order of Garment. These strings are part of the stored keys, so changing one would
// cut existing profiles off from their entries.
std::string_view key_of(Garment garment) {
    constexpr std::array keys{"hair", "torso", "ppants"};
    return keys[static_cast<std::size_t>(garment)];
}

// The player's keys have no prefix, while those of bot 2 start with b2_, as in b2_torso.
std::string wearers_key(int wearer, std::string_view key) {
    return wearer == 0 ? std::string(key) : fmt::format("b{}_{}", wearer, key);
}

std::string ownership_key(Garment garment, int item) {
    return fmt::format("{}_{}", key_of(garment), item);
}

void dress_player(Garment garment, int item) {
    switch (garment) {
        case Garment::hair: global().clothing_hair = item; break;
        case Garment::torso: global().clothing_torso = item; break;
        case Garment::pants: global().pants_color = pants_colour(item); break;
    }
}

void apply_cheat(std::string_view name) {
    // Both cheat words have 13 characters, more than a name may have, so name_bot stores the plain
    // name after one is entered.
    if (name == "goldrainfalls") {
        device().show_message("YOU FILTHY CHEATER! HERE'S YOUR MONEY!");
        global().cheat_money = 10000;
    } else if (name == "PLUMBERRAGING") {
        device().show_message("Just, don't kill me with that saw, alright?");
        global().cheat_weapon = Weapon::chainsaw;
    }
}

}  // namespace

int item_count(Garment garment) {
    return garment == Garment::pants ? pants_palette_size : items_on_sale;
}

int price_of(Garment garment, int item) {
    // Hair number 16 costs 2 and number 17 costs 2 + 2 = 4; for tops the same step goes from 3 to
    // 5.
    return (garment == Garment::hair ? hair_price : top_price) + (item > last_cheap_item ? surcharge : 0);
}

bool owns_clothing(Garment garment, int item) {
    // Pants and item 0 belong to everybody without an entry in the profile, so the starting
    // clothes need no grant.
    return garment == Garment::pants || item == 0 ||
           scr_ini_read_int(section, ownership_key(garment, item)) == 1;
}

void grant_clothing(Garment garment, int item) {
    scr_ini_write_real(section, ownership_key(garment, item), 1);
}

int worn_by(int wearer, Garment garment) {
    return scr_ini_read_index(section, wearers_key(wearer, key_of(garment)), item_count(garment));
}

void wear(int wearer, Garment garment, int item) {
    scr_ini_write_real(section, wearers_key(wearer, key_of(garment)), item);
    // Pants are stored twice: their palette index under ppants, which worn_by reads back, and the
    // colour itself under pants. Both must be written together or they drift apart.
    if (garment == Garment::pants)
        scr_ini_write_real(section, wearers_key(wearer, "pants"), number_of(pants_colour(item)));
    if (wearer == 0) dress_player(garment, item);
}

void name_bot(int number, const std::string& name) {
    constexpr int longest_name = 10;
    apply_cheat(name);
    const bool fits = !name.empty() && character_count(name) <= longest_name;
    scr_ini_write_string(section, wearers_key(number, "name"), fits ? name : fmt::format("bot{}", number));
}

}  // namespace vyx
