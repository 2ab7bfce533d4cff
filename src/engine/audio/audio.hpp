#pragma once

#include <cstdint>
#include <optional>

#include "engine/assets/ids.hpp"
#include "engine/math/geometry.hpp"

// Sound. What is playing follows game time, so it is the same with and without a sound device.

namespace vyx {

/// One playing of a sound.
enum class VoiceId : std::uint32_t { none = 0 };

/// At a distance d from the listener, taken between 1 and `max_distance`, the gain is multiplied by
/// (d / reference) to the power of -factor. The final gain is never above 1.
struct Placement {
    Vec2 position;
    double reference = 1;
    double max_distance = 1;
    double factor = 1;
};

struct Playback {
    /// With no channel free, the oldest voice of the lowest priority, if no higher, gives way.
    int priority = 0;
    bool loop = false;
    double pitch = 1;
    std::optional<Placement> placement;
};

VoiceId play_sound(SoundId sound, const Playback& playback = {});
void stop_sound(SoundId sound);
void stop_voice(VoiceId voice);
void stop_all_sounds();
bool sound_playing(SoundId sound);
bool voice_playing(VoiceId voice);
/// Whether a number from outside names a sound.
bool sound_exists(SoundId sound);

/// The gain belongs to the sound: it holds for all its voices, now and later, and outlives rooms.
void set_sound_gain(SoundId sound, double gain, double fade_seconds = 0);
double sound_gain(SoundId sound);
void set_master_gain(double gain);
double master_gain();
void set_channel_count(int channels);

/// With `swapped` ears, a sound to the listener's right is heard on the left.
enum class Ears { normal, swapped };
void set_listener(Vec2 position, Ears ears = Ears::normal);

}  // namespace vyx
