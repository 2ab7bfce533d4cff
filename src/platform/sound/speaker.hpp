#pragma once

#include <memory>
#include <vector>

#include "engine/audio/mixer.hpp"

namespace vyx {

/// Plays the mixer's voices through OpenAL. With no sound device it stays silent.
class Speaker : public SoundOutput {
public:
    enum class Kind {
        /// Opens and loads in the background; loops that were started meanwhile begin when it is ready.
        sound_card,
        /// Heard only through `record`.
        loopback,
    };
    static constexpr int loopback_rate = 44100;

    static std::unique_ptr<Speaker> open(const Catalog& catalog, Kind kind);

    /// Once a frame: feeds the music and frees the voices that have ended.
    virtual void update() = 0;
    /// From a loopback speaker: the next so many stereo frames, interleaved, with full scale at 1.
    virtual std::vector<float> record(int frames) = 0;
};

}  // namespace vyx
