#pragma once

#include <string_view>

#include "game/core/globals.hpp"

namespace vyx {

/// An option in the profile's `[settings]` that is either of two values.
struct Setting {
    std::string_view key;
    int by_default = 1;
    int off = 0;
    int on = 1;
    void (*apply)(bool on) = nullptr;  ///< Null for one that is read when a game starts.

    int value() const;
    bool is_on() const { return value() == on; }
    /// Stores and applies the other value. A stored value that is neither of the two stays.
    void flip() const;
};

namespace settings {
extern const Setting high_quality;
extern const Setting gore;
extern const Setting effects;
extern const Setting screen_shaking;
extern const Setting full_screen;
extern const Setting sound;  ///< Phones and tablets keep it in the place of `full_screen`.
extern const Setting vsync;
extern const Setting refresh_rate;
extern const Setting vibration;
}  // namespace settings

/// Uses the scheme from now on, and stores it.
void choose_control_scheme(ControlScheme scheme);

/// Puts the window into full screen or out of it, as the option says. Only with keyboard and mouse.
void apply_full_screen_option();

/// Silences a phone or tablet, or lets it be heard, as its sound switch says.
void apply_sound_switch();

}  // namespace vyx
