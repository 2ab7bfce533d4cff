/*
 * Drives the menus through their buttons, by click, pad, finger and key, and checks the room,
 * message or stored value that follows. A test enters a room, finds a button by its action and
 * presses it; the fixture then lets 30 frames pass, so the next line sees the result at rest. The
 * system and the stored settings are put in place before the room that reads them is entered. The
 * last tests turn to the profile: leaving the settings checks it, and its skills can be reset for
 * points.
 */
#include "assets/sounds.hpp"
#include "game/core/awards.hpp"
#include "game/core/sound.hpp"
#include "game/core/unlocks.hpp"
#include "game/menus/splash.hpp"
#include "menus_fixture.hpp"

namespace vyx {
namespace {

using enum MenuAction;
using testing::ElementsAre;
using testing::HasSubstr;

using MenuButtons = MenusTest;

// The same press is made twice. The first falls while the splash is up and must change nothing;
// the second, once obj_quillmoss is gone, opens the settings. The way back to the main menu must
// not bring the splash up again.
TEST_F(MenuButtons, TheSplashHoldsThemUpOnceARun) {
    finish_startup();
    settle();
    press(MenuAction::options);
    EXPECT_TRUE(in_room(room_main_menu));
    ASSERT_TRUE(step_until([] { return !exists<obj_quillmoss>(); }, 40));
    press(MenuAction::options);
    EXPECT_TRUE(in_room(room_settings));
    press(back);
    EXPECT_TRUE(in_room(room_main_menu));
    EXPECT_FALSE(exists<obj_quillmoss>());
}

TEST_F(MenuButtons, StackAndSlideToTheirPlaces) {
    enter(room_game_settings);
    std::vector<double> heights;
    for (const MenuAction action : {help, carnage, challenge, multiplayer, bots, back}) {
        heights.push_back(button(action).y);
        EXPECT_EQ(button(action).x, 552);
    }
    // The buttons lie 39 apart: 71 + 5 * 39 = 266. The main menu keeps the same distance from 164
    // on.
    EXPECT_THAT(heights, ElementsAre(71, 110, 149, 188, 227, 266));
    EXPECT_EQ(button(player).position(), (Vec2{100, 306}));

    enter(room_main_menu);
    heights.clear();
    for (const MenuAction action :
         {MenuAction::start, MenuAction::options, editor_or_credits, MenuAction::quit})
        heights.push_back(button(action).y);
    EXPECT_THAT(heights, ElementsAre(164, 203, 242, 281));
    EXPECT_TRUE(shows("LEVEL EDITOR"));
}

// One button gives two answers, by where it is hit: 50 left of its middle it explains the mode, in
// the middle it tries to enter it, and here is refused.
TEST_F(MenuButtons, ModesExplainThemselvesAndRefuse) {
    enter(room_game_settings);
    const std::tuple<MenuAction, double, std::string_view> cases[] = {
        {carnage, -50, "Traditional VYX gameplay"},     {challenge, -50, "STACK UP AGAINST THE WORLD"},
        {multiplayer, -50, "PLAY WITH OTHER PEOPLE"},   {challenge, 0, "not for the weak ones"},
        {multiplayer, 0, "A \"Stranger\" cannot play"}, {bots, 64, "Need some backup?"}};
    for (const auto& [action, offset, message] : cases) {
        press(action, offset);
        EXPECT_TRUE(shows(message)) << message;
        dismiss();
        // The next row presses a button of this room, so a message that led elsewhere would spoil
        // the rows after it.
        ASSERT_TRUE(in_room(room_game_settings));
    }
    set_rank(10);
    // With rank 10 the challenge opens. An offset of -49 already counts as the button itself, one
    // unit from the -50 that gave the explanation above.
    press(challenge, -49);
    EXPECT_TRUE(in_room(room_select_map));
    EXPECT_TRUE(in_challenge());
    press(highscores);
    EXPECT_TRUE(shows("Unable to connect to the server. ."));
}

TEST_F(MenuButtons, ThoseThatARoomMayPlaceActToo) {
    const auto place_and_press = [this](RoomId id, MenuAction action) {
        enter(id);
        // The button is made beyond the right edge of the room, and has to settle before it is
        // clicked where it then stands.
        create<obj_menu_button>(room().width + 64, 260).button = action;
        settle();
        press(action);
    };
    place_and_press(room_rank, MenuAction::button_layout);
    EXPECT_TRUE(in_room(room_button_layout));
    place_and_press(room_rank, MenuAction::main_menu);
    EXPECT_TRUE(in_room(room_main_menu));
    place_and_press(room_rank, MenuAction::perks_tab);  // No tabs stand there.
    place_and_press(room_player, MenuAction::trophies_tab);
    EXPECT_TRUE(player_tab_shown(PlayerTab::trophies));
    EXPECT_FALSE(player_tab_shown(PlayerTab::perks));

    for (const auto& [action, message] : {std::pair{MenuAction::reset_profile, "reset ALL your data"},
                                          {MenuAction::reset_skills, "Not enought (3)"},
                                          {MenuAction::login, "check you internet connection"}}) {
        place_and_press(room_rank, action);
        EXPECT_TRUE(shows(message)) << message;
        tap(Key::backspace);
        settle();
    }
}

// The count stops at the number of phones found: four presses up give 3, and two down from there
// leave 1, which is stored. With phones found, the press no longer brings up the message that the
// modes test sees at the same offset.
TEST_F(MenuButtons, BotsAreBoundByThePhonesFound) {
    enter(room_game_settings);
    global().found_bots = 3;
    for (int count = 0; count < 4; ++count) press(bots, 64);
    EXPECT_TRUE(shows("BOTS: 3"));
    EXPECT_FALSE(dialog_open());
    for (int count = 0; count < 2; ++count) press(bots, -64);
    EXPECT_EQ(scr_ini_read_int("settings", "bots"), 1);
}

// Goes from the first screen into a map without a click. The pad moves from button to button, so
// the numbers of presses hold only for the present order of the buttons in each room.
TEST_F(MenuButtons, ThePadAloneLeadsIntoAGame) {
    connect_pad(0);
    ASSERT_TRUE(step_until([this] { return shows("Gamepad was detected!"); }, 200));
    press_pad(PadButton::start);
    // One phone has to be found before the bots are raised, since the number found is the ceiling
    // for botti.
    global().found_bots = 1;
    press_pad(PadButton::a);
    ASSERT_TRUE(in_room(room_game_settings));
    press_pad(PadButton::down, 3);
    press_pad(PadButton::right);
    press_pad(PadButton::a);
    EXPECT_EQ(global().botti, 1);
    press_pad(PadButton::up, 5);
    press_pad(PadButton::a);
    EXPECT_TRUE(in_room(room_help));
    press_pad(PadButton::b);
    EXPECT_TRUE(in_room(room_main_menu));
    press_pad(PadButton::a, 2);
    press_pad(PadButton::y);
    press_pad(PadButton::a);
    EXPECT_TRUE(reaches(map_test));
    EXPECT_TRUE(on_easy());

    // Passing through the loading room again ends in the main menu and must not set the platform
    // back from the pad.
    go_to_room(room_loading);
    settle();
    EXPECT_TRUE(in_room(room_main_menu));
    EXPECT_EQ(global().platform, Platform::gamepad);
}

// The finger goes down on one button, slides to another and is lifted there. Neither may act, and
// the first must not stay selected. The two frames after each change let the room see it before
// the next one.
TEST_F(MenuButtons, AFingerActsOnlyWhereItWentDown) {
    options.system = SystemType::android;
    enter(room_game_settings);
    set_finger(0, button(back).position(), true);
    step(2);
    set_finger(0, button(carnage).position(), true);
    step(2);
    set_finger(0, button(carnage).position(), false);
    settle();
    EXPECT_TRUE(in_room(room_game_settings));
    EXPECT_FALSE(button(back).seelected);

    press(carnage);
    EXPECT_TRUE(in_room(room_select_map));
    tap(Key::backspace);
    EXPECT_TRUE(reaches(room_game_settings));
}

TEST_F(MenuButtons, APhoneWithAPadOpensTheCreditsThatItNames) {
    options.system = SystemType::android;
    enter(room_settings);
    use_gamepad();
    // The room is entered after the switch to the pad, so that its buttons are made for it: three,
    // where a desktop has four. Two steps down from the first reach the third.
    enter(room_main_menu);
    EXPECT_EQ(count_of<obj_menu_button>(), 3);
    press_pad(PadButton::down, 2);
    press_pad(PadButton::a);
    EXPECT_TRUE(in_room(room_credits));
}

TEST_F(MenuButtons, QuitAsksFirstAndAPhonesBackKeyDoesNot) {
    enter(room_main_menu);
    // A press made during the splash would be lost, and no question would come up.
    step(100);  // The splash.
    press(MenuAction::quit);
    EXPECT_TRUE(shows("Are you sure?"));
    answer_no();
    EXPECT_TRUE(game().runtime.running());
    press(MenuAction::quit);
    answer_yes();
    EXPECT_FALSE(game().runtime.running());

    // The first run has ended by now, and the system is chosen before the next one starts.
    quit();
    options.system = SystemType::android;
    enter(room_main_menu);
    tap(Key::backspace);
    EXPECT_FALSE(game().runtime.running());
}

// The stored 0 is ignored on a desktop: the music counts as switched on and the master gain stays
// 1. Changing nothing but the device's system at the end makes the same stored value count.
TEST_F(MenuButtons, AWindowDoesNotSwitchOffADesktopsMusic) {
    store("settings", "sound", 0);
    enter(room_select_map);
    use_gamepad();
    enter(room_select_map);
    EXPECT_TRUE(music_switched_on());
    EXPECT_EQ(master_gain(), 1);
    press_pad(PadButton::a);
    press_pad(PadButton::b);
    EXPECT_NEAR(sound_gain(snd_menu), 1, 0.01);

    game().device.system_type = SystemType::android;
    EXPECT_FALSE(music_switched_on());
}

using ProfileQuestions = MenusTest;

// Kills without any experience contradict each other, which marks the profile as corrupted when
// the settings are left. The copy must still hold the 4321 kills, so it has to be made before the
// wipe sets them to 0.
TEST_F(ProfileQuestions, ACorruptedProfileIsCopiedBeforeItIsWiped) {
    enter(room_settings);
    store("rank", "kills", 4321);
    set_xp(0);
    global().rank_name = "Ada";
    press(back);
    EXPECT_THAT(file("corrupted_profile.dat").value_or(""), HasSubstr("4321"));
    EXPECT_EQ(scr_ini_read_int("rank", "kills"), 0);
    EXPECT_EQ(global().rank_name, "stranger");
    EXPECT_TRUE(shows("your profile file is corrupted"));
    dismiss();
    EXPECT_TRUE(in_room(room_login));
}

TEST_F(ProfileQuestions, AProfileThatCannotBeCopiedIsKept) {
    // A folder with something in it takes the copy's name, so the copy cannot be written. The wipe
    // must then not happen, or the only record of the kills would be lost.
    std::filesystem::create_directories(folder.path() / "corrupted_profile.dat" / "in the way");
    enter(room_settings);
    store("rank", "kills", 4321);
    set_xp(0);
    press(back);
    EXPECT_EQ(scr_ini_read_int("rank", "kills"), 4321);
}

TEST_F(ProfileQuestions, ResettingSkillsCostsThreePoints) {
    enter(room_settings);
    // Awards the difference, so the balance is 4 whatever the profile held before. The reset takes
    // 3 and leaves 1, too few for the second try.
    award_vyx_points(4 - global().vyx_points());
    set_rank(12);
    grant_overkill(Overkill::happiness);
    set_skill_level(Skill::handyman, 5);
    click("PROFILE");
    settle();
    click("RESET SKILLS");
    settle();
    answer_yes();
    EXPECT_FALSE(dialog_open());
    EXPECT_EQ(scr_ini_read_int("rank", "skillpoints"), 51);
    EXPECT_EQ(skill_level(Skill::handyman), 0);
    EXPECT_EQ(scr_ini_read_int("rank", "points"), 1);

    click("RESET SKILLS");
    settle();
    EXPECT_TRUE(shows("Not enought (3) VYX-Points!"));
}

}  // namespace
}  // namespace vyx
