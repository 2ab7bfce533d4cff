/*
 * Runs a boss fight as a chain of two alarms. Creation fades the map's track and sets the first,
 * which changes the music and may bring the tank. The second restores the map's track and destroys
 * the object; it is set by `end_soon` or by reaching a round that ends fights.
 */
#include "game/world/boss_music.hpp"

#include "assets/sounds.hpp"
#include "engine/engine.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/core/sound.hpp"
#include "game/multiplayer/session.hpp"
#include "game/rounds/spawning.hpp"
#include "game/rounds/zombie.hpp"

namespace vyx {
namespace {

constexpr double fade_seconds = 0.9;
constexpr double frames_until_tank = 60;
constexpr double frames_after_victory = 50;

/// The rounds after the two special ones end whatever fight still runs from before.
constexpr bool ends_every_fight(int round) {
    return always_has_boss_music(round - 1);
}

void change_track(SoundId from, SoundId to) {
    stop_sound(from);
    // Noted even with the music switched off, so that later fades and changes address the right
    // track.
    global().music_playing = to;
    if (music_switched_on()) scr_sound_loop(to);
}

}  // namespace

void obj_boss_music::on_create() {
    first_round = global().level;
    if (in_challenge()) return;
    set_sound_gain(global().map_music, 0, fade_seconds);
    starting.set(scaled_frames(frames_until_tank));
}

void obj_boss_music::start_fight() {
    change_track(global().map_music, snd_boss);
    if (global().level != jumping_heads_round && !is_joiner()) create<obj_tank>(boss_entry());
}

void obj_boss_music::on_step() {
    // A fight that began in such a round is spared.
    if (ends_every_fight(global().level) && global().level != first_round) ending.set(1);
}

void obj_boss_music::fade_out() {
    set_sound_gain(global().music_playing, 0, fade_seconds);
}

void obj_boss_music::end_soon() {
    ending.set(frames_after_victory);
}

void obj_boss_music::end_fight() {
    change_track(global().music_playing, global().map_music);
    // Silenced first, so that the fade rises from 0.
    set_sound_gain(global().map_music, 0);
    set_sound_gain(global().map_music, 1, fade_seconds);
    destroy();
}

}  // namespace vyx
