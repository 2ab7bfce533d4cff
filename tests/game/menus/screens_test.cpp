/*
 * Watches the screens around the menus: the ticker, the backdrop, the help, the credits, the
 * social page and the screenshots. Most tests enter a room and then wait for a line, a scene or a
 * room within a limit of frames, so a screen that stalls fails instead of hanging. Values that a
 * screen shows or plays are set before its room is entered.
 */
#include "assets/sounds.hpp"
#include "game/menus/backdrop.hpp"
#include "game/menus/credits.hpp"
#include "game/menus/help.hpp"
#include "game/menus/social.hpp"
#include "menus_fixture.hpp"

namespace vyx {
namespace {

using testing::HasSubstr;

using MenuScreens = MenusTest;

TEST_F(MenuScreens, TheTickerTypesEveryCareerFigure) {
    enter(room_settings);
    store("rank", "shots", 3);
    store("rank", "hits", 1);
    global().kills = 1;
    global().time = {2, 5, 9};
    enter(room_main_menu);
    // The lines are typed one after another, so each gets up to 1000 frames to be complete. The
    // accuracy is 1 hit in 3 shots, or 33.33%.
    for (const auto* line : {"Blood spilt: 237.43 gallons.", "Total shots fired: 2", "Accuracy: 33.33%",
                             "Total time wasted: 2:5:9"})
        EXPECT_TRUE(step_until([&] { return shows(line); }, 1000)) << line;
}

// Compares each scene only with the one 600 frames before: a scene may come back later, but not
// twice in a row.
TEST_F(MenuScreens, TheBackdropNeverRepeatsAScene) {
    enter(room_settings);
    for (int change = 0; change < 8; ++change) {
        const int before = find<obj_menu_background>()->scene();
        step(600);
        EXPECT_NE(find<obj_menu_background>()->scene(), before);
    }
}

TEST_F(MenuScreens, TheHelpFollowsADragGlidesAndStopsAtItsEnds) {
    enter(room_help);
    // Moves a finger evenly over four frames and lifts it where it ends; the wait afterwards
    // leaves time for the glide.
    const auto drag = [this](double from, double to) {
        for (int frame = 0; frame < 4; ++frame) {
            set_finger(0, {200, from + (to - from) * frame / 3}, true);
            step();
        }
        set_finger(0, {200, to}, false);
        settle();
    };
    drag(200, 100);
    // The finger moved 100 up but the text 200: the rest is the glide. Dragging 320 back is then
    // more than enough, and the text stops at 0.
    EXPECT_NEAR(find<obj_help>()->y, -200, 0.5);
    drag(20, 340);
    EXPECT_EQ(find<obj_help>()->y, 0);
    for (int count = 0; count < 6; ++count) drag(340, 20);
    EXPECT_EQ(find<obj_help>()->y, -3420);
    EXPECT_TRUE(shows("Good luck."));
}

TEST_F(MenuScreens, TheHelpNamesThePadsRealInputsAndKeepsItsShape) {
    finish_startup();
    const std::string desktop = help_text();
    for (const Platform platform : {Platform::touch, Platform::gamepad}) {
        global().platform = platform;
        // Only the line breaks are compared: the wording may differ between platforms, but the
        // number of lines may not.
        EXPECT_EQ(std::ranges::count(help_text(), '\n'), std::ranges::count(desktop, '\n'));
    }
    // The loop left the platform at the pad, so this reads the pad's text.
    EXPECT_THAT(help_text(), HasSubstr("RIGHT JOYSTICK PRESSED == Drop meat\nSTART == Pause"));
}

TEST_F(MenuScreens, TheCreditsEndByThemselvesOrOnAClick) {
    go_to(room_credits);
    // This click comes before the room has settled and must not end the credits, or the late line
    // would never show. The same click after the wait, further down, does end them.
    click(Vec2{10, 10});
    EXPECT_TRUE(step_until([this] { return shows("You waiting for something?"); }, 3300));
    EXPECT_TRUE(step_until([] { return in_room(room_main_menu); }, 500));

    enter(room_credits);
    press_at({10, 10});
    EXPECT_TRUE(in_room(room_main_menu));
    EXPECT_TRUE(sound_playing(snd_menu));
}

TEST_F(MenuScreens, ASocialPageOpensOnlyAfterAYes) {
    enter(room_social);
    click("BACK");
    settle();
    ASSERT_TRUE(in_room(room_main_menu));
    press_at(find<obj_fatwi>()->position());
    answer_no();
    // The device records the addresses it is asked to open, so a no must leave the list empty and
    // the later yes add exactly one.
    EXPECT_THAT(game().device.opened_urls, testing::IsEmpty());
    press_at(find<obj_fatwi>()->position());
    answer_yes();
    EXPECT_THAT(game().device.opened_urls, testing::SizeIs(1));
}

TEST_F(MenuScreens, ATrackIsHeldAtTheMusicVolume) {
    // Stored before the room is entered, so that its track starts with this volume and is not left
    // at full gain.
    store("settings", "music_gain", 0.4);
    enter(room_credits);
    EXPECT_DOUBLE_EQ(sound_gain(snd_music3), 0.4);
}

TEST_F(MenuScreens, AScreenshotTakesTheFirstFreeNumber) {
    enter(room_settings);
    // Number 2 is taken, so the two presses must fill 1 and then 3, and leave the older picture as
    // it was.
    ASSERT_TRUE(files().save("screenshots/Screenshot 2.png", "older"));
    global().steam_api = true;
    for (int count = 0; count < 2; ++count) {
        game().steam.press_screenshot_key();
        // One frame for each press, so that the first picture has its file before the second looks
        // for a free number.
        step();
    }
    EXPECT_THAT(files().list("screenshots"),
                testing::ElementsAre("Screenshot 1.png", "Screenshot 2.png", "Screenshot 3.png"));
    EXPECT_EQ(file("screenshots/Screenshot 2.png"), "older");
}

}  // namespace
}  // namespace vyx
