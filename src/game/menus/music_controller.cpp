/*
 * Keeps the music within the player's volume and connects the game to Steam, one step each frame.
 * The frame step can only lower a track's gain; raising it takes `apply_volume`, which runs from
 * an alarm. Until `steam_api` is set, each step looks for Steam, and afterwards it serves
 * screenshot requests instead.
 */
#include "game/menus/music_controller.hpp"

#include <array>
#include <optional>
#include <span>

#include "assets/sounds.hpp"
#include "engine/engine.hpp"
#include "game/core/globals.hpp"
#include "game/editor/custom_maps.hpp"

namespace vyx {

namespace {

// The order matters: the first eight make up `adjustable_tracks`. A track inserted among them
// pushes another out of that group.
constexpr std::array tracks{snd_mp3_music1, snd_music2,       snd_menu,           snd_music3,
                            snd_boss,       snd_challenge,    snd_hospital_theme, snd_arise_theme,
                            snd_area_theme, snd_homerun_theme};

/// The first of them, which a change of the volume also raises.
constexpr auto adjustable_tracks = std::span(tracks).first(8);

/// Of several, the last.
std::optional<SoundId> playing_track(std::span<const SoundId> among) {
    std::optional<SoundId> found;
    for (const SoundId track : among) {
        if (sound_playing(track)) found = track;
    }
    return found;
}

void cap_music_volume() {
    const double volume = global().music_gain;
    // `play_only_track` aims for a gain of 1, and this brings it back to the player's volume. A
    // quieter track, such as one fading in, is left alone.
    if (const auto track = playing_track(tracks); track && sound_gain(*track) > volume)
        set_sound_gain(*track, volume);
    global().sound_volyme = volume;
}

void hand_screenshot_to_steam() {
    const auto path_of = [](int number) { return fmt::format("screenshots/Screenshot {}.png", number); };
    // Takes the first free number, so no earlier picture is overwritten: with 1 and 2 present, it
    // saves 3.
    int number = 1;
    while (files().exists(path_of(number))) ++number;
    // A failed save ends here, before Steam is given a path with no picture behind it.
    if (!files().save(path_of(number), encode_png(capture_screen()))) return;
    steam().add_screenshot(path_of(number), window().width, window().height);
    trace(fmt::format("Screenshot {} saved and uploaded!", number));
}

void watch_for_steam() {
    if (device().is_android() || !steam().stats_ready() || !steam().overlay_enabled()) return;
    // Setting the flag stops `on_step` from calling this again, so the import isn't started anew
    // each frame.
    global().steam_api = true;
    trace("______STEAM IS READY______");
    start_workshop_import();
}

}  // namespace

void obj_background_music_controller::on_create() {
    persistent = true;
}

void obj_background_music_controller::apply_volume() {
    if (const auto track = playing_track(adjustable_tracks)) set_sound_gain(*track, global().music_gain);
}

void obj_background_music_controller::on_step() {
    if (!in_room(room_editor)) cap_music_volume();
    if (!global().steam_api) {
        watch_for_steam();
    } else if (steam().screenshot_requested()) {
        hand_screenshot_to_steam();
    }
}

void play_menu_music() {
    if (!sound_playing(snd_menu)) play_only_track(snd_menu, 0.2);
}

void play_only_track(SoundId track, double fade_in_seconds) {
    // Must come first, or it would silence the new track as well.
    stop_all_sounds();
    set_sound_gain(track, 1, fade_in_seconds);
    play_sound(track, {.priority = 90, .loop = true});
}

}  // namespace vyx
