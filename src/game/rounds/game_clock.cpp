/*
 * Does the bookkeeping of one second of play. The challenge, the streak and the idle count move
 * only while a player stands and no question is open, but play time is added regardless. `saved`
 * holds the guarded values as last written, and comparing with it decides whether the guard file
 * is renewed.
 */
#include "game/rounds/game_clock.hpp"

#include "engine/engine.hpp"
#include "game/core/awards.hpp"
#include "game/core/globals.hpp"
#include "game/core/ini_store.hpp"
#include "game/player/player.hpp"
#include "game/rounds/challenge_clock.hpp"
#include "game/rounds/level_counter.hpp"

namespace vyx {
namespace {

constexpr int autosave_seconds = 60;
constexpr int stuck_seconds = 30;

struct PlayTimeTrophy {
    int hours;
    Trophy trophy;
};

// Must run from most hours to fewest, because the search stops at the first match: 12 hours fails
// 15 and takes 10.
constexpr PlayTimeTrophy play_time_trophies[] = {
    {15, Trophy::fifteen_hours}, {10, Trophy::ten_hours}, {5, Trophy::five_hours}, {1, Trophy::one_hour}};

GuardedValues guarded_values() {
    return {.vyx_points = global().vyx_points(),
            .rank_xp = global().rank_xp(),
            .rank_level = global().rank_level()};
}

// Each early return means no carry: 1:59:59 becomes 2:00:00.
void add_second(PlayTime& time) {
    if (++time.second < 60) return;
    time.second = 0;
    if (++time.minute < 60) return;
    time.minute = 0;
    ++time.hour;
}

/// Only the highest bracket reached counts.
void award_play_time() {
    for (const auto& [hours, trophy] : play_time_trophies) {
        if (global().time.hour >= hours) return award_trophy(trophy);
    }
}

bool in_action() {
    const auto* player = find<obj_player>();
    return !global().ask_question && player && player->standing();
}

}  // namespace

// Starting from the current values means that a save with nothing changed writes no guard file.
GameClock::GameClock(obj_level_counter& owner) : state(owner), saved(guarded_values()) {}

void GameClock::pass_second() {
    if (in_action()) {
        if (in_challenge()) run_challenge_clock(state);
        count_down_streak();
        watch_idle_player();
    }
    // The increment comes first, so the count also grows out of action, when every second saves.
    // Only a renewed guard file resets it.
    if (++prev_saved >= autosave_seconds || !in_action()) autosave();
    // Added after the autosave, so the stored time does not include this second yet.
    add_second(global().time);
    award_play_time();
}

void GameClock::count_down_streak() {
    // Zero means that no streak is running; the kills are cleared only on the step from 1 to 0.
    if (state.giga_sec <= 0) return;
    --state.giga_sec;
    if (state.giga_sec == 0) global().giga_kills = 0;
}

void GameClock::watch_idle_player() {
    if (++state.stand_still > stuck_seconds) award_trophy(Trophy::u_stuck);
}

void GameClock::secure_save() {
    if (saved == guarded_values()) return;
    saved = guarded_values();
    prev_saved = 0;
    scr_secure_save_profile(saved);
    trace("SECURE SAVE");
}

void GameClock::autosave() {
    secure_save();
    const Globals& game = global();
    scr_ini_write_real("rank", "kills", game.kills);
    scr_ini_write_real("time", "hour", game.time.hour);
    scr_ini_write_real("time", "minute", game.time.minute);
    scr_ini_write_real("time", "second", game.time.second);
}

}  // namespace vyx
