#include "game/core/sound.hpp"

#include <algorithm>

#include "assets/sounds.hpp"
#include "engine/engine.hpp"
#include "game/allies/player2.hpp"
#include "game/core/globals.hpp"
#include "game/core/ini_store.hpp"
#include "game/multiplayer/announce.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/multiplayer/session.hpp"
#include "game/player/player.hpp"

namespace vyx {

namespace {

constexpr int positional_priority = 40;
constexpr int effect_priority = 50;
constexpr int gunshot_priority = 60;

// A positional sound is at full gain within the first distance, and fades no further beyond the second.
constexpr double hearing_reference = 300;
constexpr double hearing_limit = 900;

/// Keeps rapid fire from flooding the peers with one and the same sound.
struct SoundRelay {
    static constexpr int repeat_delay = 4;
    static constexpr int oldest = 8;

    SoundId sound_sent_last = SoundId::none;
    int sound_sent_timer = 5;  ///< Frames since then.

    void send(SoundId sound, int slot) {
        if (sound == sound_sent_last && sound_sent_timer < repeat_delay) return;
        announce(wire::SoundEvent{.slot = slot, .sound = sound});
        sound_sent_last = sound;
        sound_sent_timer = 0;
    }
};

VoiceId play_effect(SoundId sound, const Playback& playback) {
    set_sound_gain(sound, global().sfx_gain);
    return play_sound(sound, playback);
}

/// The listener stands at the source and the sound at the camera, so the ears are swapped to match.
void play_from(Vec2 source, int view_index, SoundId sound) {
    const Vec2 camera = view(view_index).origin() + Vec2{view().width / 2, view().height / 2};
    set_listener(source, Ears::swapped);
    play_effect(sound, {.priority = positional_priority,
                        .placement = Placement{.position = camera,
                                               .reference = hearing_reference,
                                               .max_distance = hearing_limit,
                                               .factor = global().sfx_gain}});
}

int view_nearest_to(const Entity& source) {
    const auto* second = find<obj_player2>();
    if (!second) return 0;
    const auto* first = find<obj_player>();
    return !first || source.distance_to(*second) <= source.distance_to(*first) ? 1 : 0;
}

}  // namespace

VoiceId scr_sound_play(SoundId sound) {
    return scr_sound_play_custom(sound, effect_priority);
}

VoiceId scr_sound_play_custom(SoundId sound, int priority) {
    return play_effect(sound, {.priority = priority});
}

VoiceId scr_sound_loop(SoundId sound) {
    return play_effect(sound, {.priority = effect_priority, .loop = true});
}

void scr_sound_play_3D(const Entity& source, SoundId sound) {
    play_from(source.position(), view_nearest_to(source), sound);
}

void scr_gunsound(SoundId sound) {
    play_effect(sound, {.priority = gunshot_priority, .pitch = one_of({0.9, 1.0})});
    if (in_multiplayer()) shared<SoundRelay>().send(sound, global().mp_id);
}

void scr_sound_play_multiplayer(SoundId sound, int sender) {
    for (const obj_ghost_player& ghost : each<obj_ghost_player>()) {
        if (ghost.my_id == sender) play_from(ghost.position(), 0, sound);
    }
    if (is_host() && exists<obj_ghost_player>()) shared<SoundRelay>().send(sound, sender);
}

void reset_sound_relay() {
    shared<SoundRelay>() = {};
}

void step_sound_relay() {
    int& timer = shared<SoundRelay>().sound_sent_timer;
    timer = std::min(timer + 1, SoundRelay::oldest);
}

void play_click() {
    scr_sound_play(snd_shotgun_reload);
}

bool music_switched_on() {
    // On the desktop the same key is the full-screen switch.
    return device().is_desktop() || scr_ini_read_int("settings", "sound", 1) == 1;
}

}  // namespace vyx
