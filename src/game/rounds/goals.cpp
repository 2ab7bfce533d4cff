/*
 * Checks what the player has achieved and pays for it: trophies for counts, medals for a CHALLENGE
 * score and one mission a day. The checks are made to be run repeatedly, so medals and missions
 * keep a record of what has been paid, both in memory and in the profile. The mission goes through
 * the profile: `offer_daily_mission` draws and stores it, and `scr_daily_ingame` reads it back to
 * test it, so the offer has to come first. Trophies, medals and missions share one banner.
 */
#include "game/rounds/goals.hpp"

#include <fmt/core.h>

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/awards.hpp"
#include "game/core/globals.hpp"
#include "game/core/ini_store.hpp"
#include "game/player/player.hpp"
#include "game/rounds/hud/hud.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/world/door.hpp"

namespace vyx {
namespace {

// Sized by `medal_scores`, and read with tier - 1, as tiers count from 1.
constexpr std::array<std::string_view, medal_scores.size()> medal_texts{"Bronze!", "Silver!", "Gold!",
                                                                        "You are the best of the best!"};
constexpr int medal_reward = 10;
constexpr int mission_reward = 8;

/// The numbers are stored in the profile.
enum class MissionKind { kills = 0, headshots = 1, money = 2, round = 3 };

struct Mission {
    MissionKind kind;
    int amount;
};

// Without a level counter nothing is shown, but the callers still pay or unlock.
void show_banner(std::string_view text, const BannerIcon& icon = {}) {
    auto* counter = find<obj_level_counter>();
    if (!counter || in_room(room_editor_play)) return;
    counter->show_trophy = true;
    counter->hud().trophy_banner.start(text, icon);
}

/// A medal pays only the first time that it is won on a map.
void award_medal(int map, int tier) {
    int& best = global().cha.at(static_cast<std::size_t>(map));
    // `best` is a reference to the map's stored tier, and only the tier right after it pays. With
    // a best of 2, a new game shows tiers 1 and 2 without paying, then tier 3 pays and becomes the
    // best. This relies on tiers arriving in ascending order.
    if (best == tier - 1) {
        best = tier;
        scr_ini_write_real("challenges", std::to_string(map), tier);
        award_vyx_points(medal_reward);
    }
    show_banner(medal_texts.at(static_cast<std::size_t>(tier - 1)),
                {.sprite = spr_pokaali, .frame = tier, .scale = 2});
    if (auto* counter = find<obj_level_counter>()) counter->reveal_rank_title_in(120);
}

int today() {
    return device().now().day;
}

// Adds a rounded random part to one of the bases: 1000 with a draw of 137.4 gives 1137.
int draw_amount(std::initializer_list<int> bases, double spread) {
    const int base = one_of(bases);
    return base + round_even(random_real(spread));
}

Mission draw_mission() {
    const auto kind =
        one_of({MissionKind::kills, MissionKind::headshots, MissionKind::money, MissionKind::round});
    if (kind == MissionKind::money) return {kind, draw_amount({500, 1000, 1500}, 200)};
    if (kind == MissionKind::round) return {kind, draw_amount({10, 15, 20}, 5)};
    return {kind, draw_amount({50, 60, 70, 80, 90, 100}, 20)};
}

// Leaves `last_day` alone, since being given a mission and having done it are recorded separately.
void scr_daily_new_mission() {
    const Mission mission = draw_mission();
    scr_ini_write_real("todo", "task_given", today());
    scr_ini_write_real("todo", "mission_type", static_cast<int>(mission.kind));
    scr_ini_write_real("todo", "task_amount", mission.amount);
}

// The cast does not check the stored number. For a kind outside the four, `describe` gives an
// empty text and `is_met` gives false.
Mission scr_daily_load_mission() {
    return {static_cast<MissionKind>(scr_ini_read_int("todo", "mission_type")),
            scr_ini_read_int("todo", "task_amount")};
}

std::string describe(const Mission& mission) {
    switch (mission.kind) {
        case MissionKind::kills: return fmt::format("Kill {} zombies#in CARNAGE gamemode.", mission.amount);
        case MissionKind::headshots:
            return fmt::format("Get {} headshots#in CARNAGE gamemode.", mission.amount);
        case MissionKind::money: return fmt::format("Own atleast {} $ #in CARNAGE gamemode.", mission.amount);
        case MissionKind::round: return fmt::format("Get to round {}#in CARNAGE gamemode.", mission.amount);
    }
    return {};
}

bool is_met(const Mission& mission, const obj_player& player) {
    if (mission.amount <= 0) return false;  // None has ever been drawn.
    switch (mission.kind) {
        // `kills` is a running total, so the count at the start is taken off: 5030 now and 4980
        // then make 50 for this game.
        case MissionKind::kills: return global().kills - player.start_kills >= mission.amount;
        case MissionKind::headshots: return player.headshots >= mission.amount;
        case MissionKind::money: return global().money() >= mission.amount;
        case MissionKind::round: return global().level >= mission.amount;
    }
    return false;
}

void scr_daily_done(obj_player& player) {
    // The stored day marks the mission as done for later games today, and the flag stops the next
    // check in this one. Without them the mission would pay again.
    scr_ini_write_real("todo", "last_day", today());
    player.daily_done = true;
    show_banner("DAILY MISSION#ACCOMPLISHED");
    award_vyx_points_with_popup(mission_reward);
}

}  // namespace

void scr_create_trophy(Trophy trophy) {
    // `show_banner` has the same test, but returning here also keeps the achievement from being
    // unlocked.
    if (in_room(room_editor_play)) return;
    // The trophy's number picks the frame, so the enum and the sprite must keep the same order.
    show_banner(trophy_info(trophy).banner, {.sprite = spr_trophys, .frame = static_cast<int>(trophy)});
    unlock_achievement(trophy);
}

// The conditions stay true once met, so `award_trophy` is called again on later runs. Money,
// rounds and headshots count on reaching the number, but kills must exceed it: 5000 is not enough,
// 5001 is.
void scr_player_trophys() {
    const Globals& game = global();
    const auto* player = find<obj_player>();
    if (player && player->headshots >= 100) award_trophy(Trophy::poppin_heads);
    if (game.money() >= 5000) award_trophy(Trophy::im_rich);
    if (game.level >= 20 && !in_challenge()) award_trophy(Trophy::bloodwaster);
    if (game.kills > 5000) award_trophy(Trophy::back_in_the_grave);
    if (game.kills > 10000) award_trophy(Trophy::told_you_to_get_back);
    if (game.crawlers >= 20) award_trophy(Trophy::mah_boomstick);
    if (!exists<obj_door>()) award_trophy(Trophy::freeman);
}

void scr_challenges(int& cur_cha) {
    const auto map = current_map();
    const auto* player = find<obj_player>();
    if (!in_challenge() || !map || !player || player->down()) return;
    // A loop, because the score can pass several marks between two checks: from 0, a score of 4500
    // gives tiers 1 and 2 and stops at 6000. The size test must come first, as `cur_cha` equals
    // the size once every medal is won.
    while (cur_cha < std::ssize(medal_scores) &&
           global().points > medal_scores[static_cast<std::size_t>(cur_cha)])
        award_medal(*map, ++cur_cha);
}

bool daily_mission_done() {
    return scr_ini_read_int("todo", "last_day") == today();
}

void offer_daily_mission() {
    global().task.clear();
    if (daily_mission_done()) return;
    // Draws only if the last draw was not today's, so a second visit on the same day finds the
    // same mission.
    if (scr_ini_read_int("todo", "task_given") != today()) scr_daily_new_mission();
    global().task = describe(scr_daily_load_mission());
}

void scr_daily_ingame() {
    auto* player = find<obj_player>();
    if (!player || player->daily_done || in_challenge() || in_room(room_editor_play)) return;
    if (is_met(scr_daily_load_mission(), *player)) scr_daily_done(*player);
}

}  // namespace vyx
