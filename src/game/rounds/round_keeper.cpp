/*
 * Compares the current round with the one seen at the last tick and does what a change calls for.
 * Each tick also numbers the map once, ends spent bonuses, clears debts and checks for a rank-up,
 * with medals in a challenge or bosses and shop restocking elsewhere. Because ticks repeat many
 * times within a round, the `last_` fields and flags make sure that one-off events are not
 * repeated.
 */
#include "game/rounds/round_keeper.hpp"

#include <fmt/core.h>

#include "assets/sounds.hpp"
#include "engine/engine.hpp"
#include "game/core/awards.hpp"
#include "game/core/globals.hpp"
#include "game/core/ini_store.hpp"
#include "game/core/rank.hpp"
#include "game/core/sound.hpp"
#include "game/editor/custom_maps.hpp"
#include "game/multiplayer/announce.hpp"
#include "game/multiplayer/session.hpp"
#include "game/player/player.hpp"
#include "game/player/voice.hpp"
#include "game/rounds/goals.hpp"
#include "game/rounds/hud/hud.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/rounds/rewards.hpp"
#include "game/rounds/spawning.hpp"
#include "game/rounds/zombie_kind.hpp"
#include "game/world/boss_music.hpp"
#include "game/world/door.hpp"
#include "game/world/elevator.hpp"
#include "game/world/jump_pad.hpp"
#include "game/world/wall_buys.hpp"

namespace vyx {
namespace {

constexpr int first_paid_round = 20;
constexpr int points_per_ten_rounds = 2;
constexpr int regeneration_notice_frames = 35;
constexpr int rank_up_reward = 2;
constexpr double frames_until_title = 51;

/// Numbers a family from 1 in the order of creation, and returns how many there are.
template <class T>
int number_all(int T::*number) {
    // Counts up before assigning, so three things get 1, 2 and 3, and 3 is returned.
    int count = 0;
    for (T& thing : each<T>()) thing.*number = ++count;
    return count;
}

/// Packets name these things by number, so every machine counts them in the same order.
void number_map() {
    global().doors_total_amount = number_all(&obj_door::door_id);
    number_all(&obj_jumper::bouncer_id);
    number_all(&obj_elevator::elevator_id);
    // The list is global and outlives this keeper, so places from an earlier map must go first.
    global().spawn_pos.clear();
    for (const obj_spawn_place& place : each<obj_spawn_place>())
        global().spawn_pos.push_back(place.position());
}

// The flag is cleared before the request goes out, so later ticks do not ask again.
void ask_for_running_game() {
    if (!in_multiplayer() || !global().join_game) return;
    global().join_game = false;
    announce(wire::WorldRequest{.slot = global().mp_id});
}

/// These rounds have a show of their own, which the scheduled tank leaves to them.
constexpr bool is_special(int round) {
    return round == header_round || always_has_boss_music(round);
}

}  // namespace

// The previous round is stored at once, so the change is seen by this tick alone and must be kept
// in `round_changed` for the steps below.
void RoundKeeper::tick() {
    const bool round_changed = global().level != previous_level;
    previous_level = global().level;

    number_map_once();
    ask_for_running_game();
    if (round_changed && is_joiner()) state.start_round_banner();
    state.hud().panels.refresh_xp();
    expire_power_ups();
    clear_debts();

    if (in_challenge()) {
        scr_challenges(cur_cha);
    } else {
        schedule_boss();
        greet_round();
    }
    if (global().rank_xp() >= xp_for_next_rank()) promote();
    if (round_changed) {
        state.fatsos = 0;
        regenerate();
    }
}

/// Once the map stands: a custom map is still being built while its builder is there.
void RoundKeeper::number_map_once() {
    if (map_numbered || exists<obj_editor_play>()) return;
    number_map();
    map_numbered = true;
}

// Also called on every tick, so a grip or adrenaline bonus lasts only while its timer is above
// zero.
void RoundKeeper::expire_power_ups() const {
    if (state.powerup1 <= 0) global().temp_grip = 0;
    if (state.powerup2 <= 0) global().adrenaline = 0;
}

void RoundKeeper::schedule_boss() {
    const int level = global().level;
    // Moves the tank two rounds on, one step per tick if it lands on another special round.
    if (is_special(state.next_boss)) state.next_boss += 2;

    // The last comparison stops a second fight in the same round after the first one's music
    // object is gone.
    const bool due = (level == state.next_boss || always_has_boss_music(level)) && level != last_boss_round;
    if (due && state.new_round && !exists<obj_boss_music>()) {
        last_boss_round = level;
        create<obj_boss_music>(state.position());
    }
    // A tank round that has passed is replaced by the next one: scheduled for 10 and now in 12, it
    // moves to 13. The saturating sum keeps the highest round from overflowing.
    if (level > state.next_boss && !is_joiner()) {
        trace(fmt::format("Boss round was on {}?", state.next_boss));
        state.next_boss = saturating_sum(level, 1);
    }
}

// Runs on every tick. The refresh is armed while no banner is up and used up by the first tick
// that sees one, so shops restock once per banner.
void RoundKeeper::greet_round() {
    if (!state.new_round) {
        weapon_refresh = true;
        return;
    }
    if (std::exchange(weapon_refresh, false)) {
        for (obj_weapon_parent& shop : each<obj_weapon_parent>()) shop.restock();
    }
    if (global().level % 10 == 0) celebrate_tenth_round();
}

void RoundKeeper::celebrate_tenth_round() {
    const int level = global().level;
    const bool pays = level >= first_paid_round && !on_easy() && !in_room(room_editor_play);
    // Leaves before the remark as well, so a paying round is praised and paid once however long
    // its banner stays.
    if (pays && level == last_paid_round) return;

    scr_player_talk(
        one_of({snd_voice_milestone1, snd_voice_milestone2, snd_voice_milestone3, snd_voice_milestone4}),
        remark_delay);
    if (pays) {
        last_paid_round = level;
        // Round 20 pays 2 * 20 / 10 = 4 points and round 30 pays 6.
        award_vyx_points_with_popup(points_per_ten_rounds * level / 10);
    }
}

// Called once per round change, so it restores at most one point a round, and nothing to a player
// who is down or at full health.
void RoundKeeper::regenerate() const {
    auto* player = find<obj_player>();
    if (in_challenge() || !scr_use_perk(Perk::regeneration)) return;
    if (!player || player->down() || player->hp >= full_hp) return;
    ++player->hp;
    state.show_info("restored 1hp", regeneration_notice_frames);
}

// The rank is raised first, so the banner, the bar and the trophy checks below work with the new
// one. One tick promotes once; experience enough for a further rank is handled by the next tick.
void RoundKeeper::promote() const {
    promote_rank();
    scr_ini_write_real("rank", "skillpoints", scr_ini_read_real("rank", "skillpoints") + 1);
    award_vyx_points_with_popup(rank_up_reward);

    scr_sound_play(snd_rank_up);
    state.promoted = true;
    state.hud().rank_banner.show_rank();
    state.hud().panels.refresh_xp();
    state.reveal_rank_title_in(frames_until_title);

    if (global().rank_level() == 10) award_trophy(Trophy::rank_10);
    if (global().rank_level() == 30) award_trophy(Trophy::rank_30);
}

}  // namespace vyx
