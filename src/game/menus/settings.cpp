/*
 * Keeps each option as a constant record of its key, its two values and a function that puts it
 * into effect. Nothing is cached: each question reads the store, so a flip counts at once.
 */
#include "game/menus/settings.hpp"

#include "engine/engine.hpp"
#include "game/core/ini_store.hpp"

namespace vyx {

namespace settings {
const Setting high_quality{.key = "performance"};
const Setting gore{.key = "gore"};
const Setting effects{.key = "effects"};
const Setting screen_shaking{.key = "screenshake", .apply = [](bool on) { global().shake_enabled = on; }};
// A desktop's full screen and a phone's sound switch share one stored key.
const Setting full_screen{.key = "sound", .apply = [](bool on) { window().full_screen = on; }};
const Setting sound{.key = "sound", .apply = [](bool on) { set_master_gain(on ? 1 : 0); }};
const Setting vsync{.key = "vsync", .by_default = 0, .apply = [](bool on) { window().vsync = on; }};
// Stores the rate itself, so a flip goes between 30 and 60.
const Setting refresh_rate{.key = "fps_lock", .by_default = 60, .off = 30, .on = 60};
const Setting vibration{.key = "vibration", .apply = [](bool on) { global().vibration = on; }};
}  // namespace settings

int Setting::value() const {
    return scr_ini_read_int("settings", key, by_default);
}

void Setting::flip() const {
    if (value() != on && value() != off) return;
    scr_ini_write_real("settings", key, is_on() ? off : on);
    // Read again after the write, so `apply` gets the new state.
    if (apply) apply(is_on());
}

void choose_control_scheme(ControlScheme scheme) {
    global().control_scheme = scheme;
    // Stored as a number, so reordering the schemes would change what saved profiles mean.
    scr_ini_write_real("game", "control_scheme", static_cast<int>(scheme));
}

void apply_full_screen_option() {
    if (global().platform == Platform::desktop) window().full_screen = settings::full_screen.is_on();
}

void apply_sound_switch() {
    // On a desktop the same key holds the full screen option, and a windowed game would fall
    // silent.
    if (device().is_ios_or_android()) settings::sound.apply(settings::sound.is_on());
}

}  // namespace vyx
