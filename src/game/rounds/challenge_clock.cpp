/*
 * Plays the script of a CHALLENGE, one second per call. A call takes a second off `time_left` and
 * compares the new reading by equality with the story lines and the event cases, so an entry plays
 * only if the clock lands on its exact second. The events work through shared state: the global
 * round, the HUD and the entities in the room. Without a player the clock stands still.
 */
#include "game/rounds/challenge_clock.hpp"

#include "assets/sounds.hpp"
#include "engine/engine.hpp"
#include "game/core/awards.hpp"
#include "game/core/globals.hpp"
#include "game/core/haptics.hpp"
#include "game/core/sound.hpp"
#include "game/player/player.hpp"
#include "game/rounds/hud/hud.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/rounds/rewards.hpp"
#include "game/rounds/spawning.hpp"
#include "game/rounds/zombie.hpp"
#include "game/world/door.hpp"

namespace vyx {
namespace {

// In whole seconds, so reading(3, 35) is 215. It is constexpr because the case labels need
// constants.
constexpr int reading(int minutes, int seconds) {
    return minutes * 60 + seconds;
}

struct StoryLine {
    int at;
    std::string_view text;
    double alpha;  ///< What is above 1 is the time for which it stays fully lit.
};

constexpr StoryLine story[] = {
    {reading(3, 57), "you have less than#4 minutes to live..", 12},
    {reading(3, 52), "you got your shotgun..", 10},
    {reading(3, 48), "so why not make your#last seconds enjoyable..?", 20},
    {reading(3, 40), "you know what you gotta do..", 8},
    {reading(3, 37), "ready", 2},
    {reading(3, 36), "set", 2},
};

constexpr int onslaught_rounds = 15;
constexpr int infection_rounds = 10;
constexpr int infection_points = 200;
constexpr double infection_wound = 0.4;
constexpr int least_hp_after_infection = 3;

/// By map index.
constexpr std::array survival_trophies{Trophy::feeling_sick, Trophy::getting_colder,   Trophy::black_friday,
                                       Trophy::sacrilege,    Trophy::rocket_scientist, Trophy::showdown};
// A built-in map added without its trophy stops the build here, rather than making `at` throw in
// `succumb`.
static_assert(survival_trophies.size() == builtin_maps.size());

// The round goes up before the spawners resume. The sum saturates, so a very high round stays at
// the limit instead of overflowing.
void skip_rounds(int rounds) {
    global().level = saturating_sum(global().level, rounds);
    for (obj_zombie_spawn& spawner : each<obj_zombie_spawn>()) spawner.resume_counting();
}

void blow_nearest_door(const obj_player& player) {
    if (auto* door = nearest<obj_door>(player.position())) door->blow_open();
}

void jolt(obj_level_counter& state) {
    scr_vibration(Haptic::knock);
    state.hud().challenge.flash_clock(1);
}

void start_onslaught(obj_level_counter& state) {
    skip_rounds(onslaught_rounds);
    jolt(state);
    state.show_new_gun("GO!", 0);
}

void worsen_infection(obj_level_counter& state, obj_player& player) {
    scr_add_points(infection_points);
    skip_rounds(infection_rounds);
    state.hud().tints.wound(0, infection_wound);
    // Takes an hp only above 3, so 4 becomes 3 and 3 stays 3: the infection alone does not kill.
    if (player.hp > least_hp_after_infection) --player.hp;
    scr_sound_play(one_of({snd_player_hurt1, snd_player_hurt2, snd_player_hurt3}));
    jolt(state);
    blow_nearest_door(player);
}

void stir_horde(const obj_player& player) {
    skip_rounds(1);
    blow_nearest_door(player);
    for (obj_zombie& zombie : each<obj_zombie>()) zombie.relocate_soon();
}

void succumb() {
    for (LocalPlayer& player : each<LocalPlayer>()) player.hp = 0;
    if (const auto map = current_map()) award_trophy(survival_trophies.at(static_cast<std::size_t>(*map)));
}

}  // namespace

void run_challenge_clock(obj_level_counter& state) {
    auto* player = find<obj_player>();
    if (!player) return;
    // Stops at 0 instead of going negative, so a further call at 0 runs `succumb` again.
    if (state.time_left > 0) --state.time_left;

    // The second is already gone here, so the line for 3:57 (237) needs a clock that stood at 238
    // before the call.
    for (const StoryLine& line : story) {
        if (line.at == state.time_left) state.hud().challenge.tell(line.text, line.alpha);
    }
    switch (state.time_left) {
        case reading(3, 35): start_onslaught(state); break;
        case reading(2, 0):
        case reading(1, 0): worsen_infection(state, *player); break;
        case reading(2, 30):
        case reading(1, 30):
        case reading(0, 30): stir_horde(*player); break;
        case reading(0, 0): succumb(); break;
        default: break;
    }
    // A range, not an equality, so the clock flashes on every call from 30 down, including the one
    // that stirs the horde.
    if (state.time_left <= reading(0, 30)) state.hud().challenge.flash_clock(0.6);
}

}  // namespace vyx
