/*
 * Brings the game from launch, or from a game that was quit, to its first menu. Creating the
 * settings object resets the shared globals, fills them from the stored options and sets an alarm;
 * when the alarm fires, the window is sized and the next room entered. The room-fitting function
 * stands apart from that sequence and works on whichever room is current.
 */
#include "game/core/startup.hpp"

#include <algorithm>

#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/globals.hpp"
#include "game/core/guard.hpp"
#include "game/core/ini_store.hpp"
#include "game/core/particles.hpp"
#include "game/core/profile.hpp"
#include "game/menus/music_controller.hpp"
#include "game/player/outfit.hpp"
#include "game/player/touch_controls.hpp"

namespace vyx {

namespace {

constexpr int phone_width = 480;
constexpr int phone_height = 320;
constexpr int frames_until_opening = 5;

int audio_channels() {
    switch (device().system()) {
        case SystemType::android: return 40;
        case SystemType::ios: return 32;
        case SystemType::windows:
        case SystemType::mac:
        case SystemType::gnu_linux:
        case SystemType::windows_phone: return 128;
    }
    // Reached for a system that the switch does not list.
    return 128;
}

void look_for_steam() {
    // Cleared first, so the flag stays false when Steam is not initialised and the refresh below
    // is skipped.
    global().steam_api = false;
    if (steam().initialised()) {
        trace(fmt::format("STEAM STATS READY: {:d}", steam().stats_ready()));
        refresh_steam_api();
    }
    trace(fmt::format("_____________________Steam Enabled: {:d}", global().steam_api));
}

void reset_session(Globals& g) {
    g.edit_mode = false;
    // open_game reads this after the alarm to decide about full screen.
    g.platform = device().is_desktop() ? Platform::desktop : Platform::touch;
    g.online_status = false;
    g.last_room = room_main_menu;
    g.backbut = true;
    g.vastaus = Answer::none;
    g.ask_question = false;
}

// Limits a stored gain to the range 0 to 1: 1.5 is read as 1, and -0.2 as 0.
double read_gain(std::string_view key) {
    return std::clamp(scr_ini_read_real("settings", key, 1), 0.0, 1.0);
}

void read_options(Globals& g) {
    g.vibration = scr_ini_read_int("settings", "vibration", 1) != 0;
    g.ags_enabled = scr_ini_read_int("settings", "ags", 1) != 0;
    g.shake_enabled = scr_ini_read_int("settings", "screenshake", 1) != 0;
    g.sfx_gain = read_gain("sfx_gain");
    g.music_gain = read_gain("music_gain");
    g.music_volume = g.music_gain;
}

/// The to-do counter came before the daily mission, and lives on only in the profile.
void reset_todo_counter() {
    if (scr_ini_read_int("rank", "todo") != 0) return;
    // A target is drawn only when none is stored, so one of 30 survives a restart while the
    // progress below goes back to 0.
    if (scr_ini_read_int("todo", "todo_amount") == 0)
        scr_ini_write_real("todo", "todo_amount", one_of({20, 30, 50, 70}));
    scr_ini_write_real("todo", "todo_amount_current", 0);
}

void reset_next_game(Globals& g) {
    g.cheat_weapon = {};
    g.level = 1;
    g.bots = 0;
    g.botti = scr_ini_read_index("settings", "bots", max_bots + 1);
}

}  // namespace

void obj_settings::on_create() {
    reset_session(global());
    set_channel_count(audio_channels());
    look_for_steam();
    read_options(global());
    // This object can be created again while the music controller lives on, so a second controller
    // must not be added. The options are read before this, so the new controller finds the gains
    // already set.
    if (!exists<obj_background_music_controller>())
        create<obj_background_music_controller>().apply_volume_soon();
    pen().font = font2;
    scr_profile();
    reset_todo_counter();
    reset_next_game(global());
    // Controls are reset only when there is no layout file, which keeps a stored layout as it is.
    if (!files().exists("button_layout.ini")) scr_reset_controls();
    opening.set(frames_until_opening);
}

void obj_settings::on_game_start() {
    scr_torso_ini();
    scr_pepper();
    device().keep_awake(true);
    scr_particle_effects_init();
}

void obj_settings::open_game() {
    window().width = device().is_android() ? phone_width : surface_width;
    window().height = device().is_android() ? phone_height : surface_height;
    window().vsync = scr_ini_read_int("settings", "vsync") != 0;
    window().caption = "VYX-Revenax";
    window().icon = spr_window_icon;
    // On the desktop the sound switch of the phones is the full-screen switch.
    if (global().platform == Platform::desktop)
        window().full_screen = scr_ini_read_int("settings", "sound", 1) == 1;
    go_to_next_room();
}

void fit_room_to_device() {
    constexpr int low_rate = 30;
    constexpr int high_rate = 60;
    constexpr double rate_between = 45;  // A stored lock gives whichever of the two rates it is nearer.
    if (!device().is_ios_or_android()) {
        // With a stored lock of 44 the room runs at 30, and with 45 or more at 60. Menu rooms keep
        // their own speed.
        if (room().in_play)
            room().speed =
                scr_ini_read_real("settings", "fps_lock", high_rate) < rate_between ? low_rate : high_rate;
        return;
    }
    // The editor keeps its own view and room size on a phone too.
    if (in_room(room_editor)) return;
    view().width = phone_width;
    view().height = phone_height;
    // A room in play is larger than the screen may show, so its size stays and only the view
    // shrinks.
    if (room().in_play) return;
    room().width = phone_width;
    room().height = phone_height;
}

}  // namespace vyx
