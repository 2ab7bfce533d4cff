/*
 * Moves the player's profile between the profile file and the globals. scr_profile loads the
 * globals, brings the achievements up to date, compares the balance with the guard file and, last,
 * packs the result for the cloud. scr_reset_profile overwrites the file first and then reads it
 * back through the same load_globals. The small functions at the end keep the kill count, the
 * Steam flag and the cloud link file, whose name follows rank_name.
 */
#include "game/core/profile.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "game/core/awards.hpp"
#include "game/core/globals.hpp"
#include "game/core/guard.hpp"
#include "game/core/ini_store.hpp"
#include "game/core/profile_string.hpp"
#include "game/core/rank.hpp"
#include "game/core/unlocks.hpp"
#include "wire/names.hpp"

namespace vyx {

namespace {

constexpr int clothing_items = 50;  ///< Of each kind, besides item 0.
constexpr int best_medal = 4;
/// Of the weapon, accessory and trophy keys, of which the later ones are spare.
constexpr int last_numbered_key = 49;

constexpr std::string_view note_to_cheaters =
    "If you are reading this, it means that you tried to cheat, right? Well, go ahead. Oh, and BTW: because "
    "you are an cheater, try what happens when you write 'goldraintoday' during the game ;)";

bool read_flag(std::string_view section, std::string_view prefix, int number) {
    return scr_ini_read_int(section, fmt::format("{}{}", prefix, number)) != 0;
}

// The last argument is a count, so it lies one above the highest perk: 11 for the values 0 to 10.
Perk read_perk(std::string_view key) {
    return static_cast<Perk>(scr_ini_read_index("rank", key, static_cast<int>(Perk::meatman) + 1));
}

/// An edited clock is taken within its bounds, from which it counts on without overflowing.
PlayTime read_play_time() {
    const auto read = [](std::string_view key, int most) {
        return std::clamp(scr_ini_read_int("time", key), 0, most);
    };
    return {.hour = read("hour", PlayTime::most_hours),
            .minute = read("minute", 59),
            .second = read("second", 59)};
}

void load_record(Globals& g) {
    g.rank_name = scr_ini_read_string("rank", "name", wire::guest_name);
    restore_balance({.vyx_points = scr_ini_read_int("rank", "points"),
                     .rank_xp = scr_ini_read_int("rank", "XP", 1),
                     .rank_level = scr_ini_read_int("rank", "level", 1)});
    g.kills = scr_ini_read_int("rank", "kills");
    g.accuracy_ = 100;
    g.time = read_play_time();
}

void load_unlocks(Globals& g) {
    // content_m[0] is left as it is: the first map has no lock, and wipe_progress starts at map 1
    // as well.
    for (int map = 1; map < std::ssize(g.content_m); ++map)
        g.content_m[map] = read_flag("content", "map", map);
    for (int n = 0; n < trophy_count; ++n) g.trophy[n] = read_flag("trophys", "", n);
    for (int n = 1; n <= last_stored_perk; ++n) g.perk[n] = read_flag("perks", "", n);
    for (int map = 0; map < std::ssize(g.cha); ++map)
        g.cha[map] = scr_ini_read_index("challenges", std::to_string(map), best_medal + 1);
    // The keys count from 1 and the array from 0, so "map1" goes to map_bot[0].
    for (int map = 0; map < std::ssize(g.map_bot); ++map)
        g.map_bot[map] = read_flag("phones", "map", map + 1);
    g.found_bots = std::clamp(scr_ini_read_int("phones", "total"), 0, max_bots);
}

void load_choices(Globals& g) {
    g.perk_selected = read_perk("selected_perk");
    // The second slot is filled only for an owner of the bonus; for others a perk stored under
    // "SP2" is ignored.
    g.perk_selected2 = owns_overkill(Overkill::double_the_fun) ? read_perk("SP2") : Perk::none;
    g.clothing_hair = scr_ini_read_index("clothing", "hair", clothing_items + 1);
    g.clothing_torso = scr_ini_read_index("clothing", "torso", clothing_items + 1);
    g.pants_color = colour_from_number(scr_ini_read_int("clothing", "pants"));
    const bool floating =
        scr_ini_read_int("game", "control_scheme") == static_cast<int>(ControlScheme::floating);
    g.control_scheme = floating ? ControlScheme::floating : ControlScheme::fixed;
    g.allow_aim = scr_ini_read_int("game", "allow_aim", 1) != 0;
}

void load_globals() {
    load_record(global());
    load_unlocks(global());
    load_choices(global());
}

/// Trophies may have been won while Steam was away.
void catch_up_achievements() {
    if (!refresh_steam_api()) return;
    for (int n = 0; n < trophy_count; ++n) {
        if (global().trophy[n]) unlock_achievement(static_cast<Trophy>(n));
    }
}

// Settles which balance counts. If the guard holds other values than those just loaded, the guard
// wins: a profile file edited to level 50 against a guarded level 7 goes back to 7, in the globals
// and in the file. If the two agree, or there is nothing guarded yet, the guard is written from
// the loaded values.
void check_against_guard() {
    const std::optional<GuardedValues> guarded = scr_secure_load_profile();
    if (!guarded || *guarded == values_to_guard()) {
        trace(guarded ? "____________SECURE SAVE PROFILE"
                      : "____________PROFILE DOESN'T EXIST. CREATING ONE..");
        scr_secure_save_profile();
        return;
    }
    trace("____________cheater, or crash?");
    restore_balance(*guarded);
    // store_rank covers the level and the experience alone, so the points need a write of their
    // own. It reads the globals, which is why restore_balance comes first.
    store_rank();
    scr_ini_write_real("rank", "points", guarded->vyx_points);
}

void zero(std::string_view section, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) scr_ini_write_real(section, key, 0);
}

void zero_numbered(std::string_view section, std::string_view prefix, int first, int last) {
    for (int n = first; n <= last; ++n) scr_ini_write_real(section, fmt::format("{}{}", prefix, n), 0);
}

void write_new_record(std::string_view name) {
    scr_ini_write_string("rank", "name", name);
    scr_ini_write_real("rank", "level", 1);
    scr_ini_write_real("rank", "XP", 2);
    scr_ini_write_real("rank", "shots", 1);
    scr_ini_write_real("rank", "hits", 1);
    zero("phones", {"map1", "map2", "map3", "total"});
}

// Changes the file alone; the globals keep the old progress until load_globals runs.
void wipe_progress() {
    profile_store().erase("wpn_up");
    profile_store().erase("workbench");
    zero("rank", {"kills", "skillpoints", "selected_perk", "SP2"});
    zero_numbered("rank", "skill", static_cast<int>(Skill::gun_expert), static_cast<int>(Skill::handyman));
    zero("settings", {"bots"});
    zero_numbered("content", "map", 1, std::ssize(builtin_maps) - 1);  // The first map is always open.
    scr_ini_write_string("content", "FF0", "00000");
    zero_numbered("weaponry", "weapon", 0, last_numbered_key);
    zero_numbered("fav_weapon", "weapon", 0, last_numbered_key);
    zero_numbered("accessories", "item", 0, last_numbered_key);
    zero_numbered("trophys", "", 0, last_numbered_key);
    zero_numbered("perks", "", 1, last_stored_perk);
    zero_numbered("challenges", "", 0, std::ssize(global().cha) - 1);
    zero("time", {"hour", "minute", "second"});
    zero("todo", {"todo_amount", "todo_amount_current"});
}

void wipe_wardrobe() {
    zero_numbered("clothing", "hair_", 1, clothing_items);
    zero_numbered("clothing", "torso_", 1, clothing_items);
    zero("clothing", {"hair", "torso", "pants", "ppants"});
    for (int bot = 1; bot <= max_bots; ++bot) {
        const std::string prefix = fmt::format("b{}_", bot);
        // The joined keys are temporaries, which last until the call returns: long enough for the
        // views that `zero` receives.
        zero("clothing", {prefix + "hair", prefix + "torso", prefix + "ppants"});
        scr_ini_write_string("clothing", prefix + "name", fmt::format("bot{}", bot));
    }
}

}  // namespace

// The order matters. The file is looked for before anything is written; a new record is written
// before load_globals reads it; and the string is packed last, because it takes many of its values
// from the globals, which the guard may have just changed.
void scr_profile() {
    const bool first_start = !files().exists(profile_file);
    if (first_start) write_new_record(wire::guest_name);
    global().player_id = first_start ? "0" : scr_load_password("0");
    global().cheat_money = 0;
    global().points = 0;
    load_globals();
    catch_up_achievements();
    check_against_guard();
    scr_save_profile();
}

void scr_reset_profile() {
    write_new_record(global().rank_name);
    scr_ini_write_real("rank", "points", 1);
    wipe_progress();
    wipe_wardrobe();
    scr_ini_write_string("this is for you", "cheater", note_to_cheaters);

    load_globals();
    global().botti = 0;
    // Set after load_globals, which reads the "game" section that the wipes leave as it is.
    global().control_scheme = ControlScheme::fixed;
    global().allow_aim = true;
    // The guard has to take the fresh balance now; with the old one in it, check_against_guard
    // would bring the former rank and points back at the next start.
    scr_secure_save_profile();
    go_to_room(in_room(room_login) ? room_login : room_main_menu);
}

void restore_balance(const GuardedValues& values) {
    Globals& g = global();
    g.vyx_points_ = values.vyx_points;
    g.rank_xp_ = values.rank_xp;
    g.rank_level_ = values.rank_level;
}

void scr_save_profile() {
    const std::string profile = build_profile_string();
    const std::string packed = pack_profile_string(profile);
    for (const std::size_t length : {profile.size(), packed.size()})
        trace(fmt::format("//// STRING LENGTH: {}", length));
    ini(cloud_link_file()).set("cloud_test", "profile", packed);
    scr_ini_write_string("cloud_test", "profile", packed);
    trace("_______scr_save_profile()");
}

void tally_kill() {
    global().kills = saturating_sum(global().kills, 1);
}

void count_kill() {
    tally_kill();
    scr_ini_write_real("rank", "kills", global().kills);
}

bool refresh_steam_api() {
    // A latch: once raised, the flag is not lowered here, even if the overlay goes away later.
    if (steam().stats_ready() && steam().overlay_enabled()) global().steam_api = true;
    return global().steam_api;
}

std::string cloud_link_file() {
    const std::string& name = global().rank_name;
    if (wire::is_safe_file_name(name)) return name + ".vyxpro";

    // Other names are spelt in hexadecimal, two digits a byte, so no character of the name itself
    // reaches the path: "a/b" would give "name-612f62.vyxpro". At most 60 bytes are spelt, which
    // keeps the whole file name within 5 + 120 + 7 = 132 characters.
    constexpr std::size_t most_bytes_spelt = 60;
    std::string spelt = "name-";
    for (const unsigned char byte : name.substr(0, most_bytes_spelt)) spelt += fmt::format("{:02x}", byte);
    return spelt + ".vyxpro";
}

CloudStatus cloud_status() {
    return static_cast<CloudStatus>(
        ini(cloud_link_file()).whole("cloud_test", "status", static_cast<int>(CloudStatus::unknown)));
}

void set_cloud_status(CloudStatus status) {
    ini(cloud_link_file()).set("cloud_test", "status", static_cast<int>(status));
}

}  // namespace vyx
