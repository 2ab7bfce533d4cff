/*
 * Plays a chainsaw's sounds in turn, from ticking over through revving up to the roar and the
 * wind-down, by starting and stopping the voices whose ids it keeps.
 */
#include "game/weapons/saw_engine.hpp"

#include <utility>

#include "assets/sounds.hpp"
#include "game/core/sound.hpp"

namespace vyx {

namespace {

void stop(VoiceId& voice) {
    if (voice != VoiceId::none) stop_voice(std::exchange(voice, VoiceId::none));
}

}  // namespace

void SawEngine::idle() {
    cutting_ = false;
    if (!voice_playing(wind_down_) && !voice_playing(tick_over_))
        tick_over_ = scr_sound_loop(snd_chainsaw_nogas);
}

void SawEngine::cut() {
    stop(tick_over_);
    // The first call after a break starts the rev-up; later ones wait until it has ended, then
    // start the roar once.
    if (!std::exchange(cutting_, true)) {
        rev_up_ = scr_sound_play(snd_chainsaw_start);
    } else if (!voice_playing(rev_up_) && !roaring()) {
        roar_ = scr_sound_loop(snd_chainsaw_loop);
    }
}

void SawEngine::wind_down() {
    cutting_ = false;
    stop(roar_);
    wind_down_ = scr_sound_play(snd_chainsaw_stop);
}

void SawEngine::silence() {
    cutting_ = false;
    for (VoiceId* voice : {&tick_over_, &rev_up_, &roar_, &wind_down_}) stop(*voice);
}

}  // namespace vyx
