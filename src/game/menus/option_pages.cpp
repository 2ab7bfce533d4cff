/*
 * Builds the rows of each options page from the current settings, every time they are asked for. A
 * row holds a snapshot of its state for drawing and a function that acts on the live setting when
 * pressed. Nothing is kept between calls except what lives in the settings, the globals and the
 * screen, so a change shows when the rows are next built. The platform decides which rows a page
 * has.
 */
#include "game/menus/option_pages.hpp"

#include <algorithm>
#include <array>

#include "assets/sounds.hpp"
#include "engine/engine.hpp"
#include "game/core/ini_store.hpp"
#include "game/core/key_bindings.hpp"
#include "game/core/sound.hpp"
#include "game/menus/button_creator.hpp"
#include "game/menus/menu_actions.hpp"
#include "game/menus/music_controller.hpp"
#include "game/menus/options_screen.hpp"
#include "game/menus/settings.hpp"
#include "game/online/redeem_codes.hpp"

namespace vyx {

namespace {

using Rows = std::vector<OptionRow>;

/// In the order of the actions.
constexpr std::array<std::string_view, 11> action_labels{
    "MOVE LEFT", "MOVE RIGHT", "JUMP",        "RELOAD",        "USE / ACTIVATE", "INVENTORY",
    "DROP MEAT", "CHAT",       "PRIMARY WPN", "SECONDARY WPN", "MELEE WPN"};

// Drops the nudge, since a plain button has no direction. The label is only a view, so its text
// must outlive the row; the literals used here do.
OptionRow button_row(std::string_view label, std::function<void()> action) {
    return {.label = label, .press = [action = std::move(action)](int) {
                play_click();
                action();
            }};
}

// Holds the setting by reference, so it must outlive the row. The level is read now and is not
// updated by a press.
OptionRow toggle_row(std::string_view label, const Setting& setting) {
    OptionRow row = button_row(label, [&setting] { setting.flip(); });
    row.type = OptionType::toggle;
    row.level = setting.is_on() ? 1 : 0;
    return row;
}

OptionRow refresh_rate_row() {
    OptionRow row = toggle_row("REFRESH RATE ", settings::refresh_rate);
    // Keeps the toggle's press, which flips the setting, but shows the rate as text in place of a
    // check box.
    row.type = OptionType::value;
    row.value = fmt::format("     {}hz", settings::refresh_rate.value());
    return row;
}

/// Five of the rows, between two arrows that move `scroll`.
Rows scrolled(const Rows& all, int& scroll) {
    constexpr int shown = 5;
    // The highest scroll that still fills five rows: 2 for the seven general rows, 6 for the
    // eleven key bindings. A list passed in must have at least five rows, or this goes negative
    // and the clamp below has no valid range.
    const int last = static_cast<int>(all.size()) - shown;
    const auto arrow = [&scroll, last](OptionType type, int step) {
        return OptionRow{.type = type, .press = [&scroll, last, step](int) {
                             // At either end the arrow does nothing, not even click. `scroll` is
                             // the screen's own field, held by reference, so the new position
                             // outlasts these rows.
                             if (scroll + step < 0 || scroll + step > last) return;
                             play_click();
                             scroll += step;
                         }};
    };
    Rows rows{arrow(OptionType::arrow_up, -1)};
    std::copy_n(all.begin() + std::clamp(scroll, 0, last), shown, std::back_inserter(rows));
    rows.push_back(arrow(OptionType::arrow_down, 1));
    return rows;
}

Rows general_rows(obj_settings_room& screen) {
    Rows rows{toggle_row("HIGH QUALITY", settings::high_quality), toggle_row("BLOOD & GORE", settings::gore),
              toggle_row("EFFECTS", settings::effects),
              toggle_row("SCREEN SHAKING", settings::screen_shaking)};
    if (global().platform == Platform::touch) return rows;
    rows.insert(rows.end(), {toggle_row("FULL SCREEN", settings::full_screen),
                             toggle_row("VSYNC", settings::vsync), refresh_rate_row()});
    // Unscrolled, the list is seven rows long, as many as five rows with their two arrows.
    return device().is_desktop() ? scrolled(rows, screen.option_scroll) : rows;
}

Rows touch_rows() {
    Rows rows{button_row("CHANGE HUD", [] { go_to_room(room_button_layout); })};
    if (device().system() != SystemType::ios) rows.push_back(toggle_row("VIBRATION", settings::vibration));
    return rows;
}

Rows binding_rows(obj_settings_room& screen) {
    Rows rows;
    for (const std::string_view label : action_labels) {
        // The row's place gives the action, counted from 1: MOVE LEFT is built while the list is
        // empty and becomes action 1. Labels and `Action` must therefore keep the same order.
        const auto action = static_cast<Action>(rows.size() + 1);
        // A press only starts the capture. The screen then steps it each frame until it ends.
        rows.push_back({.label = label,
                        .type = OptionType::value,
                        .value = bound_key_name(action),
                        .press = [&screen, action, label](int) { screen.capture.emplace(action, label); }});
    }
    return scrolled(rows, screen.option_scroll);
}

// A platform that is neither touch nor desktop gets an empty page.
Rows control_rows(obj_settings_room& screen) {
    if (global().platform == Platform::touch) return touch_rows();
    return global().platform == Platform::desktop ? binding_rows(screen) : Rows{};
}

// Not built with `button_row`, because it plays the shotgun in place of the click.
void press_login(int /*nudge*/) {
    scr_sound_play(snd_shotgun);
    open_login_screen();
}

Rows profile_rows(const obj_settings_room& screen) {
    return {{.label = "LOGIN / REGISTER", .press = press_login},
            button_row("RESET PROFILE", [] { ask_profile_question(ProfileQuestion::reset_profile); }),
            button_row("RESET SKILLS", [] { ask_profile_question(ProfileQuestion::reset_skills); }),
            button_row("REDEEM CODES", [&screen] { create<obj_redeem_codes>(screen.position()); })};
}

void nudge_gain(double& gain, std::string_view key, int nudge) {
    // Works in whole percent so that repeated steps don't gather rounding errors. A gain of 0.57
    // nudged up gives 0.67, and 0.95 stops at 1. A nudge of 0 keeps the level but still stores it
    // and clicks.
    gain = std::clamp(round_even(gain * 100) + 10 * nudge, 0, 100) / 100.0;
    scr_ini_write_real("settings", key, gain);
    play_click();
}

void nudge_music(int nudge) {
    nudge_gain(global().music_gain, "music_gain", nudge);
    // The controller must be told, because its own frame step lowers the gain but never raises it.
    // Without a controller the new gain is still stored.
    if (auto* controller = find<obj_background_music_controller>()) controller->apply_volume_soon();
}

void nudge_effects(int nudge) {
    nudge_gain(global().sfx_gain, "sfx_gain", nudge);
}

Rows audio_rows() {
    return {
        {.label = "MUSIC", .type = OptionType::slider, .level = global().music_gain, .press = nudge_music},
        {.label = "SFX", .type = OptionType::slider, .level = global().sfx_gain, .press = nudge_effects}};
}

}  // namespace

std::vector<OptionRow> option_rows(OptionPage page, obj_settings_room& screen) {
    switch (page) {
        case OptionPage::general: return general_rows(screen);
        case OptionPage::controls: return control_rows(screen);
        case OptionPage::profile: return profile_rows(screen);
        case OptionPage::audio: return audio_rows();
    }
    // Reached only by a value outside the enum, which gives an empty page.
    return {};
}

}  // namespace vyx
