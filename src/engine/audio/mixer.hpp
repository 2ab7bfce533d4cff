#pragma once

#include <vector>

#include "engine/assets/catalog.hpp"
#include "engine/audio/audio.hpp"

namespace vyx {

struct VoiceLevel {
    double gain = 1;
    double pan = 0;  ///< From -1, left, to 1.

    friend bool operator==(const VoiceLevel&, const VoiceLevel&) = default;
};

/// Makes voices heard. One that is not stopped plays to its end, and is then forgotten.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    virtual void start(VoiceId voice, SoundId sound, bool loop, double pitch, VoiceLevel level) = 0;
    virtual void adjust(VoiceId voice, VoiceLevel level) = 0;
    virtual void stop(VoiceId voice) = 0;
};

/// Decides, by game time, what is playing and how loud.
class Mixer {
public:
    Mixer(const Catalog& catalog, SoundOutput& output, bool keep_transcript);

    VoiceId play(SoundId sound, const Playback& playback);
    void stop(SoundId sound);
    void stop(VoiceId id);
    void stop_all();
    bool playing(SoundId sound) const;
    bool playing(VoiceId voice) const;
    bool exists(SoundId sound) const;

    void set_gain(SoundId sound, double gain, double fade_seconds);
    double gain(SoundId sound) const { return gains_[static_cast<std::size_t>(sound)].now; }

    /// Moves fades and voices on by a frame, and tells the output of the levels that changed.
    void advance(double seconds);
    /// The sounds started since the last asking, where a transcript is kept.
    std::vector<SoundId> take_started();

    double master_gain = 1;
    int channels = 128;  ///< How many voices may play at once.
    Vec2 listener;
    Ears ears = Ears::normal;

private:
    struct Gain {
        double now = 1;
        double target = 1;
        double seconds_left = 0;
    };
    struct Voice {
        VoiceId id;
        SoundId sound;
        Playback playback;
        double seconds_left;
        VoiceLevel level;
    };

    bool make_room(int priority);
    VoiceLevel level_of(SoundId sound, const Playback& playback) const;
    template <class Predicate>
    void stop_if(Predicate predicate);

    /// Every number that a SoundId can hold, so that any sound has a gain.
    static constexpr std::size_t sound_numbers = std::size_t{1} << 8 * sizeof(SoundId);

    const std::vector<SoundInfo>& sounds_;
    SoundOutput& output_;
    bool keep_transcript_;
    std::vector<Gain> gains_{sound_numbers};
    std::vector<Voice> voices_;
    std::vector<SoundId> started_;
    std::uint32_t last_voice_ = 0;
};

}  // namespace vyx
