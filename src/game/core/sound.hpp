#pragma once

#include "engine/audio/audio.hpp"

namespace vyx {

class Entity;

/// Plays an effect once, at the player's effect volume. When channels run short the higher priority wins.
VoiceId scr_sound_play(SoundId sound);
VoiceId scr_sound_play_custom(SoundId sound, int priority);

/// Plays an effect until it is stopped.
VoiceId scr_sound_loop(SoundId sound);

/// Plays an effect that fades with the distance from `source` to the middle of the nearer player's view.
void scr_sound_play_3D(const Entity& source, SoundId sound);

/// Plays a shot with a little variety in its pitch, and lets the other players hear it.
void scr_gunsound(SoundId sound);

/// Plays a peer's sound at the ghost of roster slot `sender`. The host passes it on.
void scr_sound_play_multiplayer(SoundId sound, int sender);

/// Forgets what was last announced, for a new lobby.
void reset_sound_relay();

/// Ages the last announced sound by a frame. The lobby calls it every step.
void step_sound_relay();

/// The click of a button.
void play_click();

/// Whether a map's music may start: phones and tablets have a switch for it.
bool music_switched_on();

}  // namespace vyx
