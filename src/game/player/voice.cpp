/*
 * Speaks player 1's lines over lowered music. `scr_player_talk` filters a request and hands it to
 * the voice entity, where one alarm waits out the delay and starts the line. A second alarm then
 * checks whether the line has ended and raises the music again.
 */
#include "game/player/voice.hpp"

#include "assets/sounds.hpp"
#include "engine/engine.hpp"
#include "game/core/globals.hpp"
#include "game/core/sound.hpp"
#include "game/player/player.hpp"

namespace vyx {
namespace {

constexpr double music_fade_seconds = 0.2;
constexpr double music_ducking = 1.9;
constexpr int opening_line_delay = 35;
// Frames until the music is raised again after a line begins, and between two looks whether it has ended.
constexpr double ducked_frames = 10;
constexpr double ducked_recheck = 5;

struct MapLine {
    RoomId map;
    SoundId line;
};

constexpr MapLine map_lines[] = {
    {map_test, snd_voice_start_hospital1}, {map_test, snd_voice_start_hospital2},
    {map_city, snd_voice_start_city1},     {map_city, snd_voice_start_city2},
    {map_factory, snd_voice_start_mall1},  {map_factory, snd_voice_start_mall2},
    {map_arise, snd_voice_start_arise1},   {map_arise, snd_voice_start_arise2},
    {map_arise, snd_voice_start_arise3},
};

SoundId opening_line() {
    // The general lines stay in the draw beside the map's own, so map_arise picks from six.
    std::vector lines{snd_voice_start1, snd_voice_start2, snd_voice_start3};
    for (const auto& [map, line] : map_lines) {
        if (in_room(map)) lines.push_back(line);
    }
    return one_of(lines);
}

/// Says player 1's lines: never two at once, nor the same twice running, and over lowered music.
class PlayerVoice final : public Entity {
public:
    void request(SoundId line, int delay) {
        // Compared with the last line spoken, not the one waiting: asking again for a waiting line
        // restarts its delay.
        if (line == last_say_sound) return;
        say_sound = line;
        waiting.set(delay);
    }

private:
    void speak() {
        // A line that falls due while another sounds is dropped, not put off. It isn't recorded as
        // said, so it can be requested again.
        if (sound_playing(say_sound) || sound_playing(last_say_sound)) return;
        // A volume of 0.95 drops to 0.5.
        fade_music(global().sound_volyme / music_ducking);
        scr_sound_play(say_sound);
        last_say_sound = say_sound;
        speaking.set(ducked_frames);
    }

    void restore_music() {
        if (sound_playing(say_sound)) {
            speaking.set(ducked_recheck);
        } else {
            fade_music(global().sound_volyme);
        }
    }

    static void fade_music(double gain) { set_sound_gain(global().music_playing, gain, music_fade_seconds); }

    SoundId say_sound = SoundId::none;
    SoundId last_say_sound = SoundId::none;

    Alarm waiting{this, &PlayerVoice::speak};
    Alarm speaking{this, &PlayerVoice::restore_music};
};

}  // namespace

void create_player_voice() {
    create<PlayerVoice>();
    // The voice must exist first, as `scr_player_talk` looks it up. The player must exist too, or
    // the opening line is lost without notice.
    if (current_map() || in_room(room_editor_play)) scr_player_talk(opening_line(), opening_line_delay);
}

void scr_player_talk(SoundId line, int delay) {
    const auto* player = find<obj_player>();
    if (!player || player->down() || global().ask_question || !sound_exists(line)) return;
    if (auto* voice = find<PlayerVoice>()) voice->request(line, delay);
}

void scr_player_talk_choose(SoundId line, int delay) {
    if (one_in(5)) scr_player_talk(line, delay);
}

}  // namespace vyx
