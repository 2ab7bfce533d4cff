/*
 * Draws the settings panel and turns mouse presses on it into changed settings. Drawing and input
 * both walk the same table of switches. On touch platforms there are also two pictures to choose a
 * control scheme, and on Android a vibration box. With a gamepad, presses are ignored.
 */
#include "game/menus/control_schemes.hpp"

#include <array>
#include <cmath>

#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/sound.hpp"
#include "game/core/text.hpp"
#include "game/menus/settings.hpp"

namespace vyx {

namespace {

constexpr double scheme_pitch = 64;
constexpr Vec2 vibration_box{207, 300};

/// Frames of `spr_hud_game_settings`.
namespace panel_frame {
constexpr int touch_background = 1;
constexpr int row = 2;
constexpr int desktop_background = 3;
}  // namespace panel_frame

bool on_touch() {
    return global().platform == Platform::touch;
}

bool offers_vibration() {
    return on_touch() && device().is_android();
}

struct Switch {
    std::string_view label;
    const Setting& setting;
    double band_bottom;  ///< Presses above this, and below the switch before, are meant for it.
};

// Built on each call, because the last entry depends on the platform. The entries must stay in
// order of band_bottom, since the first band that fits a press takes it.
std::array<Switch, 4> switches() {
    return {{{"HIGH QUALITY", settings::high_quality, 56},
             {"BLOOD&GORE", settings::gore, 89},
             {"EFFECTS", settings::effects, 120},
             on_touch() ? Switch{"Sound", settings::sound, 152}
                        : Switch{"Full screen", settings::full_screen, 152}}};
}

void flip(const Setting& setting) {
    play_click();
    setting.flip();
}

void read_switches() {
    if (mouse().x <= 390 || mouse().y <= 32) return;
    for (const Switch& each_switch : switches()) {
        // A press at 100 is past 56 and 89 but above 120, so it flips EFFECTS. At 152 or lower
        // down nothing happens.
        if (mouse().y < each_switch.band_bottom) return flip(each_switch.setting);
    }
}

void draw_switch(Vec2 row_at, Vec2 label_at, std::string_view label, Vec2 box_at, const Setting& setting) {
    draw_sprite(spr_hud_game_settings, panel_frame::row, row_at.x, row_at.y);
    draw_sprite(spr_settings_thick, setting.is_on() ? 1 : 0, box_at.x, box_at.y);
    scr_text_outline_small(label_at.x, label_at.y, label);
}

}  // namespace

void obj_control_schemes::on_create() {
    sprite_index = spr_control_schemes;
    visible = !on_gamepad();
}

void obj_control_schemes::on_input() {
    if (!mouse_pressed() || on_gamepad()) return;
    if (on_touch()) read_scheme_pictures();
    // The box is at a fixed place in the room, and presses count less than 16 from its centre each
    // way.
    const Vec2 off_box = mouse() - vibration_box;
    if (offers_vibration() && std::abs(off_box.x) < 16 && std::abs(off_box.y) < 16) flip(settings::vibration);
    read_switches();
}

void obj_control_schemes::read_scheme_pictures() const {
    const Vec2 at = mouse() - position();
    if (std::abs(at.x) >= 64) return;
    // Starts from the current scheme, so a press outside both pictures changes nothing and makes
    // no click.
    ControlScheme scheme = global().control_scheme;
    if (std::abs(at.y) < scheme_pitch / 2) scheme = ControlScheme::fixed;
    // Each picture takes the 64 around its centre: a press 40 below the first is 24 from the
    // second and picks floating.
    if (std::abs(at.y - scheme_pitch) < scheme_pitch / 2) scheme = ControlScheme::floating;
    if (scheme != global().control_scheme) play_click();
    choose_control_scheme(scheme);
}

void obj_control_schemes::on_draw() {
    const PenScope lettering({.font = font_menu, .valign = VAlign::middle});
    draw_sprite(spr_hud_game_settings,
                on_touch() ? panel_frame::touch_background : panel_frame::desktop_background, 0, 0);
    scr_text_outline_small(x + 135, y - 54, "PERFORMANCE SETTINGS", Colour::black, Colour::red);
    double drop = 0;
    for (const Switch& each_switch : switches()) {
        // The boxes have fixed places that fit the press bands, such as 76 between 56 and 89,
        // while rows and labels follow y. Moving the entity would part them.
        draw_switch({0, y - 32 + drop}, {x + 135, y - 30 + drop}, each_switch.label, {422, 44 + drop},
                    each_switch.setting);
        drop += 32;
    }
    if (offers_vibration())
        draw_switch({-215, y + 224}, {x - 69, y + 224}, "VIBRATION", vibration_box, settings::vibration);
    if (on_touch()) draw_scheme_pictures();
}

void obj_control_schemes::draw_scheme_pictures() const {
    scr_text_outline_small(x - 80, y - 54, "CONTROL SCHEME", Colour::black, Colour::red);
    for (const int frame : {0, 1}) {
        // Frame 0 stands for the scheme with value 1 and frame 1 for value 2. The chosen one is
        // drawn full size and opaque, the other at 0.7.
        const double weight = frame + 1 == static_cast<int>(global().control_scheme) ? 1 : 0.7;
        draw_sprite(sprite_index, frame, x, y + frame * scheme_pitch,
                    {.xscale = weight, .yscale = weight, .alpha = weight});
    }
}

}  // namespace vyx
