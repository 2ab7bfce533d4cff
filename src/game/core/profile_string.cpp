/*
 * Turns the profile into one comma-separated line and back, and folds that line into a shorter
 * one. A value has no name in the string, only its place: profile_fields expands the layout table
 * into an ordered list of keys, build_profile_string reads a value for each, and
 * apply_profile_string writes the values back by the same list. Reading prefers the globals where
 * the table names a `live` function; writing goes to the given file and leaves the globals as they
 * are. Packing replaces pairs by single characters in table order, and unpacking takes the table
 * backwards.
 */
#include "game/core/profile_string.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <span>

#include "engine/engine.hpp"
#include "game/core/debug.hpp"
#include "game/core/globals.hpp"
#include "game/core/ini_store.hpp"
#include "game/player/outfit.hpp"

namespace vyx {

namespace {

enum class Form {
    number,
    sparse,  ///< A number whose key is deleted when it is 0.
    pants,   ///< A colour, whose place in the palette is stored beside it.
    maps,    ///< The unlock flags of three maps, a digit each.
    flags,   ///< A text of digits, whose key is deleted when it is "0".
};

/// A stretch of the profile string: for each number from `first` to `last`, a value for each of the keys,
/// with the number in place of the "#".
struct Stretch {
    std::string_view section;
    std::string_view keys;  ///< Parted by blanks.
    int first = 0;
    int last = 0;
    Form form = Form::number;
    /// Where the globals are ahead of the file, the value is taken from them.
    int (*live)(const Globals&, int number) = nullptr;
    std::string_view otherwise = "0";
};

// std::invoke takes data members and member functions alike, so the table can name clothing_hair
// and rank_level in the same way.
template <auto Member>
int value_of(const Globals& g, int /*number*/) {
    return static_cast<int>(std::invoke(Member, g));
}

// FirstNumber is the key number of element 0: map_bot has 1, so "map3" reads element 2.
template <auto Member, int FirstNumber = 0>
int element_of(const Globals& g, int number) {
    return (g.*Member).at(number - FirstNumber);
}

template <int PlayTime::*Unit>
int time_in(const Globals& g, int /*number*/) {
    return g.time.*Unit;
}

// clang-format off
constexpr auto layout = std::to_array<Stretch>({
    {.section = "rank",        .keys = "level",                             .live = value_of<&Globals::rank_level>},
    {.section = "rank",        .keys = "XP",                                .live = value_of<&Globals::rank_xp>},
    {.section = "content",     .keys = "map",                               .form = Form::maps},
    {.section = "content",     .keys = "map#",      .first = 2, .last = 3,  .live = element_of<&Globals::content_m>},
    {.section = "clothing",    .keys = "hair",                              .live = value_of<&Globals::clothing_hair>},
    {.section = "clothing",    .keys = "torso",                             .live = value_of<&Globals::clothing_torso>},
    {.section = "clothing",    .keys = "pants",     .form = Form::pants,    .live = value_of<&Globals::pants_color>},
    {.section = "trophys",     .keys = "#",         .first = 0, .last = 49},
    {.section = "challenges",  .keys = "#",         .first = 0, .last = 6,  .live = element_of<&Globals::cha>},
    {.section = "perks",       .keys = "#",         .first = 1, .last = 11, .live = element_of<&Globals::perk>},
    {.section = "time",        .keys = "hour",                              .live = time_in<&PlayTime::hour>},
    {.section = "time",        .keys = "minute",                            .live = time_in<&PlayTime::minute>},
    {.section = "time",        .keys = "second",                            .live = time_in<&PlayTime::second>},
    {.section = "rank",        .keys = "kills",                             .live = value_of<&Globals::kills>},
    {.section = "rank",        .keys = "points",                            .live = value_of<&Globals::vyx_points>},
    {.section = "rank",        .keys = "selected_perk",                     .live = value_of<&Globals::perk_selected>},
    {.section = "phones",      .keys = "map#",      .first = 1, .last = 3,  .live = element_of<&Globals::map_bot, 1>},
    {.section = "phones",      .keys = "total",                             .live = value_of<&Globals::found_bots>},
    {.section = "rank",        .keys = "shots hits",                        .otherwise = "1"},
    {.section = "rank",        .keys = "skillpoints"},
    {.section = "rank",        .keys = "skill#",    .first = 1, .last = 15, .form = Form::sparse},
    {.section = "weaponry",    .keys = "weapon#",   .first = 0, .last = 49, .form = Form::sparse},
    {.section = "fav_weapon",  .keys = "weapon#",   .first = 0, .last = 49, .form = Form::sparse},
    {.section = "accessories", .keys = "item#",     .first = 0, .last = 24, .form = Form::sparse},
    {.section = "workbench",   .keys = "item#",     .first = 4, .last = 18, .form = Form::sparse},
    {.section = "workbench",   .keys = "material#", .first = 0, .last = 9,  .form = Form::sparse},
    {.section = "clothing",    .keys = "hair_#",    .first = 1, .last = 50, .form = Form::sparse},
    {.section = "clothing",    .keys = "torso_#",   .first = 1, .last = 50, .form = Form::sparse},
    {.section = "clothing",    .keys = "b#_hair b#_torso b#_pants b#_ppants", .first = 1, .last = 3},
    {.section = "wpn_up",      .keys = "#up1 #up2 #up3 #up4", .first = 0, .last = 29, .form = Form::sparse},
    {.section = "rank",        .keys = "SP2",                               .form = Form::sparse},
    {.section = "content",     .keys = "FF0",       .form = Form::flags,    .otherwise = "000000"},
});
// clang-format on

constexpr std::size_t optional_tail = 2;
// These maps share the field "map"; maps 2 and 3 have fields of their own. With maps 1 and 5 open
// and 4 shut, the value is "101".
constexpr std::array joint_maps{1, 4, 5};
// Emptied before a string is applied, as they may hold keys the string has no place for, such as
// "item25" to "item49" of the accessories.
constexpr std::array replaced_sections{"weaponry", "fav_weapon", "accessories"};

/// One value's place in the profile file.
struct Field {
    const Stretch& stretch;
    std::string key;
    int number;
};

// The number is the outer loop and the key the inner one, so the bots' clothes run b1_hair,
// b1_torso, b1_pants, b1_ppants, b2_hair and on. Stored strings rely on this order; swapping the
// loops would put values under the wrong keys.
std::vector<Field> profile_fields() {
    std::vector<Field> fields;
    for (const Stretch& stretch : layout) {
        for (int number = stretch.first; number <= stretch.last; ++number) {
            for (const std::string_view key : split(stretch.keys, ' '))
                fields.push_back({stretch, replace_all(key, "#", std::to_string(number)), number});
        }
    }
    return fields;
}

/// Only these characters get through the packing unharmed.
bool is_plain_number(std::string_view text) {
    // The packing uses letters, "*", "!" and "_" as symbols. A value such as "1e5" would come back
    // changed, because its "e" would be unpacked as eight zeros.
    return text.find_first_not_of("0123456789.-") == std::string_view::npos && parse_real(text).has_value();
}

/// Empty if the file holds something there that is no number.
std::optional<std::string> read_field(const Field& field) {
    const Stretch& stretch = field.stretch;
    if (stretch.live) return std::to_string(stretch.live(global(), field.number));
    if (stretch.form == Form::maps) {
        std::string digits;
        for (const int map : joint_maps) digits += global().content_m[map] ? '1' : '0';
        return digits;
    }
    const std::string stored = scr_ini_read_string(stretch.section, field.key, stretch.otherwise);
    // Handed on as text: as a number, "00100" would lose its leading zeros, and with them the
    // places of the flags.
    if (stretch.form == Form::flags) return is_plain_number(stored) ? std::optional(stored) : std::nullopt;
    const std::optional<double> value = parse_real(stored);
    return value ? std::optional(to_text(*value)) : std::nullopt;
}

// Compares texts, so the colour has to be spelt as std::to_string spells it, which is how
// read_field writes the live one. A colour outside the palette gives place 0.
int palette_index_of(std::string_view colour) {
    for (int index = 0; index < pants_palette_size; ++index) {
        if (std::to_string(number_of(pants_colour(index))) == colour) return index;
    }
    return 0;
}

void write_field(const Field& field, std::string_view value, IniFile& store) {
    const std::string_view section = field.stretch.section;
    const Form form = field.stretch.form;
    if (form == Form::maps) {
        // Takes the digits apart again: "101" sets "map1" to 1, "map4" to 0 and "map5" to 1.
        // Missing digits count as 0.
        for (std::size_t digit = 0; digit < joint_maps.size(); ++digit) {
            store.set(section, field.key + std::to_string(joint_maps[digit]),
                      digit < value.size() ? value.substr(digit, 1) : "0");
        }
    } else if ((form == Form::sparse || form == Form::flags) && value == "0") {
        store.erase(section, field.key);
    } else {
        store.set(section, field.key, value);
    }
    if (form == Form::pants) store.set(section, "ppants", palette_index_of(value));
}

struct PackingStep {
    std::string_view pair;
    std::string_view symbol;
};

// clang-format off
constexpr auto packing = std::to_array<PackingStep>({
    // Runs of 1 to 128 zeros, and of 1 to 16 ones.
    {"0,", "*"}, {"**", "q"}, {"qq", "c"}, {"cc", "e"}, {"ee", "E"}, {"EE", "t"}, {"tt", "T"}, {"TT", "f"},
    {"1,", "!"}, {"!!", "O"}, {"OO", "_"}, {"__", "h"}, {"hh", "N"},
    // Common neighbours.
    {"*!", "Z"}, {"ZZ", "z"}, {"Zt", "X"}, {"Ee", "w"},
    // The other last digits, alone and after a zero.
    {"2,", "A"}, {"3,", "a"}, {"4,", "B"}, {"5,", "b"}, {"6,", "D"}, {"7,", "d"}, {"8,", "G"}, {"9,", "g"},
    {"*A", "I"}, {"*a", "i"}, {"*B", "J"}, {"*b", "j"},
});
// clang-format on

std::string pack(std::string text, std::span<const PackingStep> steps) {
    // Each step works on what the earlier ones left, so runs fold by doubling: "0,0,0,0," becomes
    // "****", then "qq", then "c". A step also matches the end of a longer number: "10," becomes
    // "1*".
    for (const PackingStep& step : steps) text = replace_all(text, step.pair, step.symbol);
    return text;
}

std::string unpack(std::string text, std::span<const PackingStep> steps) {
    // Last step first, because a later symbol stands for a pair of earlier ones: "c" has to become
    // "qq" before "q" can become "**".
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        text = replace_all(text, step->symbol, step->pair);
    return text;
}

}  // namespace

std::string build_profile_string() {
    std::string profile;
    int unset = 0;
    for (const Field& field : profile_fields()) {
        const std::optional<std::string> value = read_field(field);
        if (!value) ++unset;
        // A value that cannot be read still takes up its place; without it, the later values would
        // shift to the wrong keys.
        profile += value.value_or("00000") + ',';
    }
    if (unset > 0) scr_bugs(fmt::format("scr_save_profile / line 196 / {}", unset));
    return profile;
}

bool apply_profile_string(std::string_view profile, IniFile& store) {
    const std::vector<Field> fields = profile_fields();
    std::vector<std::string_view> values = split(profile, ',');
    values.pop_back();  // What follows the last comma is nothing, or a value that was cut short.
    // With 488 fields, 486 values are enough. The two that may be missing are the last rows of
    // `layout`, "SP2" and "FF0".
    if (values.size() + optional_tail < fields.size()) return false;
    // Fills up missing values and also drops surplus ones, so each field has exactly one value.
    values.resize(fields.size(), "0");
    // The last test before the first write: a string turned down here leaves the file as it was.
    if (!std::ranges::all_of(values, is_plain_number)) return false;

    for (const std::string_view section : replaced_sections) store.erase(section);
    for (std::size_t index = 0; index < fields.size(); ++index)
        write_field(fields[index], values[index], store);
    return true;
}

std::string pack_profile_string(std::string_view profile) {
    return pack(std::string(profile), packing);
}

std::string unpack_profile_string(std::string_view packed) {
    // The longest run symbol, "f", stands for 128 zeros with their commas, which is 256
    // characters. The limit thus keeps the unpacked text within 16384 * 256 = 4194304 characters.
    constexpr std::size_t longest = 16384;  // One character can stand for 256.
    return packed.size() <= longest ? unpack(std::string(packed), packing) : std::string();
}

void scr_testausta() {
    // Eight steps for zeros and five for ones. The sample's "101," becomes "10!", its five zeros
    // "c*" and its four ones "_", so that 33 characters shrink to 16: "12,437,10!c*_*5,".
    constexpr auto run_folding = std::span(packing).first(13);
    const std::string sample = "12,437,101,0,0,0,0,0,1,1,1,1,0,5,";
    const std::string packed = pack(sample, run_folding);
    IniFile& results = ini("test.ini");
    results.set("test", "sample", sample);
    results.set("test", "packed", packed);
    results.set("test", "unpacked", unpack(packed, run_folding));
}

}  // namespace vyx
