/*
 * Keeps the list of playing voices by game time and never asks the output what it is still
 * playing. `play` adds a voice and starts it on the output, the `stop` functions take voices off
 * both, and `advance`, run once a frame, moves fades first and voices second, so that a voice's
 * new level already has this frame's gain. Gains, the listener and the master gain are only stored
 * when set; `level_of` combines them at the next `play` or `advance`. The free functions at the
 * end forward to the runtime's mixer.
 */
#include "engine/audio/mixer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/numbers.hpp"
#include "engine/runtime.hpp"

namespace vyx {

Mixer::Mixer(const Catalog& catalog, SoundOutput& output, bool keep_transcript)
    : sounds_(catalog.sounds), output_(output), keep_transcript_(keep_transcript) {}

VoiceId Mixer::play(SoundId sound, const Playback& playback) {
    // `make_room` comes last because it may stop another voice, which a refused sound must not
    // cost. The negated test also refuses a pitch that is not a number.
    if (!exists(sound) || !(playback.pitch > 0) || !make_room(playback.priority)) return VoiceId::none;
    // Pitch shortens the playing: 3 seconds at pitch 1.5 are over after 2.
    const double seconds = sounds_[static_cast<std::size_t>(sound)].seconds / playback.pitch;
    const Voice& voice =
        voices_.emplace_back(VoiceId{++last_voice_}, sound, playback, seconds, level_of(sound, playback));
    output_.start(voice.id, sound, playback.loop, playback.pitch, voice.level);
    if (keep_transcript_) started_.push_back(sound);
    return voice.id;
}

bool Mixer::make_room(int priority) {
    if (std::ssize(voices_) < channels) return true;
    const auto weakest =
        std::ranges::min_element(voices_, {}, [](const Voice& v) { return v.playback.priority; });
    // Equal priorities yield the first in the list, which is the oldest, as voices are appended
    // and erasing keeps their order. The test for the end covers a channel count of zero with
    // nothing playing.
    if (weakest == voices_.end() || weakest->playback.priority > priority) return false;
    stop(weakest->id);
    return true;
}

template <class Predicate>
void Mixer::stop_if(Predicate predicate) {
    // The output hears of each voice while it is still listed; erasing comes after. An id that is
    // no longer playing matches nothing.
    for (const Voice& voice : voices_) {
        if (predicate(voice)) output_.stop(voice.id);
    }
    std::erase_if(voices_, predicate);
}

void Mixer::stop(SoundId sound) {
    stop_if([sound](const Voice& voice) { return voice.sound == sound; });
}

void Mixer::stop(VoiceId id) {
    stop_if([id](const Voice& voice) { return voice.id == id; });
}

void Mixer::stop_all() {
    stop_if([](const Voice&) { return true; });
}

bool Mixer::playing(SoundId sound) const {
    return std::ranges::find(voices_, sound, &Voice::sound) != voices_.end();
}
bool Mixer::playing(VoiceId voice) const {
    return std::ranges::find(voices_, voice, &Voice::id) != voices_.end();
}

bool Mixer::exists(SoundId sound) const {
    // The number may come from outside, so its range is checked before the list is indexed.
    const auto number = static_cast<std::size_t>(sound);
    return number < sounds_.size() && !sounds_[number].name.empty();
}

// A fade starts from the present gain, even in the middle of another fade. Gains above 1 are kept,
// and can make up for distance before `level_of` caps the result.
void Mixer::set_gain(SoundId sound, double gain, double fade_seconds) {
    Gain& entry = gains_[static_cast<std::size_t>(sound)];
    entry.target = std::max(0.0, gain);
    entry.seconds_left = fade_seconds;
    if (fade_seconds <= 0) entry.now = entry.target;
}

void Mixer::advance(double seconds) {
    for (Gain& fade : gains_) {
        if (fade.seconds_left <= 0) continue;
        const bool arrives = at_most(fade.seconds_left, seconds);
        // Dividing by the time left makes the fade linear: from 1 to 0 with 2 seconds left, a step
        // of 0.5 gives 0.75, and the next, 0.5 of 1.5, gives 0.5.
        fade.now = arrives ? fade.target : std::lerp(fade.now, fade.target, seconds / fade.seconds_left);
        fade.seconds_left = arrives ? 0 : fade.seconds_left - seconds;
    }
    for (Voice& voice : voices_) {
        voice.seconds_left -= seconds;
        const VoiceLevel level = level_of(voice.sound, voice.playback);
        if (std::exchange(voice.level, level) != level) output_.adjust(voice.id, level);
    }
    // Voices that ran out are dropped without a stop, since the output ends them itself. A looping
    // voice also counts down, but stays until it is stopped.
    std::erase_if(voices_,
                  [](const Voice& voice) { return !voice.playback.loop && at_most(voice.seconds_left, 0); });
}

std::vector<SoundId> Mixer::take_started() {
    return std::exchange(started_, {});
}

VoiceLevel Mixer::level_of(SoundId sound, const Playback& playback) const {
    VoiceLevel level{.gain = gain(sound)};
    if (const auto& place = playback.placement) {
        const double distance =
            std::max(1.0, std::min(distance_between(place->position, listener), place->max_distance));
        // With a reference of 100 and a factor of 1, a distance of 200 halves the gain.
        level.gain *= std::pow(distance / place->reference, -place->factor);
        // Heard from `reference` in front of the screen, so that nothing is ever in one ear only.
        const double aside = (place->position.x - listener.x) * (ears == Ears::swapped ? -1 : 1);
        level.pan = aside / std::hypot(aside, place->reference);
    }
    level.gain = std::min(level.gain, 1.0) * std::clamp(master_gain, 0.0, 1.0);
    return level;
}

VoiceId play_sound(SoundId sound, const Playback& playback) {
    return runtime().mixer.play(sound, playback);
}
void stop_sound(SoundId sound) {
    runtime().mixer.stop(sound);
}
void stop_voice(VoiceId voice) {
    runtime().mixer.stop(voice);
}
void stop_all_sounds() {
    runtime().mixer.stop_all();
}
bool sound_playing(SoundId sound) {
    return runtime().mixer.playing(sound);
}
bool voice_playing(VoiceId voice) {
    return runtime().mixer.playing(voice);
}
bool sound_exists(SoundId sound) {
    return runtime().mixer.exists(sound);
}
void set_sound_gain(SoundId sound, double gain, double fade_seconds) {
    runtime().mixer.set_gain(sound, gain, fade_seconds);
}
double sound_gain(SoundId sound) {
    return runtime().mixer.gain(sound);
}
// Stored as given and clamped in `level_of`, so `master_gain` returns the unclamped number.
void set_master_gain(double gain) {
    runtime().mixer.master_gain = gain;
}
double master_gain() {
    return runtime().mixer.master_gain;
}
void set_channel_count(int channels) {
    runtime().mixer.channels = channels;
}

void set_listener(Vec2 position, Ears ears) {
    runtime().mixer.listener = position;
    runtime().mixer.ears = ears;
}

}  // namespace vyx
