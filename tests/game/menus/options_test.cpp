/*
 * Changes the settings by label, by row, by pad and by touch, and checks both the values in force
 * and the stored ones. Several tests quit and start again, since a setting counts as kept only if
 * the next run reads it back. Labels can be clicked only while they are on show, so some tests
 * scroll the panel first.
 */
#include "assets/sounds.hpp"
#include "game/core/key_bindings.hpp"
#include "menus_fixture.hpp"

namespace vyx {
namespace {

class Options : public MenusTest {
protected:
    void choose(std::string_view label) {
        click(label);
        settle();
    }

    // Rows are 32 apart, row 0 at y 32 and row 7 at y 256. The offset counts from the middle of
    // the room, and each press settles before the next.
    void press_row(int row, double offset = 0, int times = 1) {
        for (int count = 0; count < times; ++count) press_at({room().width / 2 + offset, 32.0 + 32 * row});
    }
};

TEST_F(Options, GeneralSettingsApplyAndSurviveARestart) {
    enter(room_settings);
    EXPECT_FALSE(shows("VSYNC"));
    for (const auto* label : {"HIGH QUALITY", "BLOOD & GORE", "EFFECTS", "SCREEN SHAKING", "FULL SCREEN"})
        choose(label);
    // The list is longer than the panel. Three presses on row 7 scroll it until the gore row is
    // out of sight and VSYNC can be clicked.
    press_row(7, 0, 3);
    EXPECT_FALSE(shows("BLOOD & GORE"));
    for (const auto* label : {"VSYNC", "REFRESH RATE"}) choose(label);
    EXPECT_TRUE(shows("30hz"));

    // The first pass checks the values just chosen, the second those read back by a new run. The
    // map then starts in a third run.
    for (int run = 0; run < 2; ++run) {
        EXPECT_FALSE(global().shake_enabled);
        EXPECT_FALSE(window().full_screen);
        EXPECT_TRUE(window().vsync);
        quit();
        finish_startup();
    }
    start(map_test);
    step(10);
    EXPECT_FALSE(global().performance);
    EXPECT_FALSE(global().bloodandgore);
    EXPECT_FALSE(global().effects);
    EXPECT_EQ(room().speed, 30);
}

TEST_F(Options, TheMusicFollowsItsSliderBothWays) {
    constexpr double lower = -2;
    constexpr double raise = 92;
    enter(room_settings);
    choose("AUDIO");
    // A press moves the gain by 0.1. Ten take it from 1 to 0, and the eleventh shows that it stops
    // there; three presses up then give 0.3. The effects are already full, so raising them leaves
    // 1.
    press_row(1, lower, 11);
    EXPECT_EQ(sound_gain(snd_menu), 0);
    press_row(1, raise, 3);
    press_row(2, raise);
    EXPECT_DOUBLE_EQ(sound_gain(snd_menu), 0.3);
    EXPECT_TRUE(shows("30%"));
    EXPECT_EQ(global().sfx_gain, 1);

    press_row(2, lower, 4);
    quit();
    enter(room_main_menu);
    EXPECT_DOUBLE_EQ(sound_gain(snd_menu), 0.3);
    EXPECT_DOUBLE_EQ(global().sfx_gain, 0.6);
}

TEST_F(Options, ThePadReachesTabsRowsAndSliders) {
    enter(room_settings);
    use_gamepad();
    // Enters the room again so that it is set up for the pad.
    enter(room_settings);
    press_pad(PadButton::down);
    press_pad(PadButton::a);
    // Reads with 1 as the default, so a 0 can only have been stored by the press.
    EXPECT_EQ(scr_ini_read_int("settings", "performance", 1), 0);
    press_pad(PadButton::up, 2);
    press_pad(PadButton::left);
    press_pad(PadButton::down, 3);
    press_pad(PadButton::left, 2);
    EXPECT_DOUBLE_EQ(global().sfx_gain, 0.8);
}

TEST_F(Options, KeysAreBoundToTheRowThatWasPressed) {
    enter(room_settings);
    choose("CONTROLS");
    choose("JUMP");
    // F1 and Tab are refused and the row goes on waiting, so the old key still shows until Space
    // is taken.
    tap(Key::f1);
    tap(Key::tab);
    EXPECT_TRUE(shows("JUMP:  W"));
    tap(Key::space);
    EXPECT_EQ(bound_key(Action::up), Key::space);

    // Scrolls first, so that row 3 is now the one for the chat.
    press_row(7, 0, 7);
    press_row(3);
    type("y");
    EXPECT_EQ(bound_key_name(Action::chat), "Y");

    press_row(6);
    // Closing the question ends the wait for a key: the K typed afterwards must not be bound.
    dismiss();
    type("k");
    EXPECT_FALSE(dialog_open());
    EXPECT_EQ(bound_key_name(Action::melee), "3");
}

TEST_F(Options, APhoneOffersItsOwnControls) {
    options.system = SystemType::android;
    enter(room_settings);
    EXPECT_FALSE(shows("FULL SCREEN"));
    choose("CONTROLS");
    choose("VIBRATION");
    press_at({240 + 86, 160});
    quit();
    finish_startup();
    EXPECT_FALSE(global().vibration);
    EXPECT_EQ(global().control_scheme, ControlScheme::floating);
}

// The stored values are read with 1 as the default: a 0 shows that a press was stored, and a 1
// that the other settings were left alone. On a phone the stored sound setting silences the next
// run too, until one more press on the same point brings the gain back to 1.
TEST_F(Options, TheCompactPanelStoresEachPress) {
    options.system = SystemType::android;
    enter(room_control_schemes);
    for (const Vec2 point : {Vec2{422, 76}, Vec2{422, 140}, Vec2{422, 170}, Vec2{207, 300}, Vec2{100, 138}})
        press_at(point);
    for (const auto* key : {"gore", "sound", "vibration"})
        EXPECT_EQ(scr_ini_read_int("settings", key, 1), 0) << key;
    for (const auto* key : {"performance", "effects"})
        EXPECT_EQ(scr_ini_read_int("settings", key, 1), 1) << key;
    EXPECT_EQ(scr_ini_read_int("game", "control_scheme"), 2);
    EXPECT_EQ(master_gain(), 0);

    quit();
    finish_startup();
    EXPECT_EQ(master_gain(), 0);
    enter(room_control_schemes);
    press_at({422, 140});
    EXPECT_EQ(master_gain(), 1);
}

}  // namespace
}  // namespace vyx
