#pragma once

#include "engine/audio/audio.hpp"

namespace vyx {

/// The sounds of one chainsaw. It touches only the voices that it started, so two saws can run side by side.
class SawEngine {
public:
    /// Ticks over, once it has wound down.
    void idle();

    /// Revs up, and then roars on for as long as this is called.
    void cut();

    void wind_down();
    void silence();

    bool roaring() const { return voice_playing(roar_); }

private:
    VoiceId tick_over_ = VoiceId::none;
    VoiceId rev_up_ = VoiceId::none;
    VoiceId roar_ = VoiceId::none;
    VoiceId wind_down_ = VoiceId::none;
    bool cutting_ = false;
};

}  // namespace vyx
