/*
 * Drives the game's dialogs with mouse, finger, keyboard and pad, and checks the answer they give
 * and the state they leave. The small functions at the top share one signature, so a test can pass
 * one to `ask`, which opens the dialog and returns the Asker that waits for it. Input is then
 * simulated, and `expect_closed_with` checks that both the Asker and the shared globals are back
 * at rest. The later tests cover typed text and its on-screen keyboard, the notice for a lost pad
 * and the report of a failed save.
 */
#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "game/core/core_test.hpp"
#include "game/core/debug.hpp"
#include "game/core/gamepads.hpp"
#include "game/core/ini_store.hpp"

namespace vyx {
namespace {

Answer notice(bool& ask) {
    return scr_show_message("Notice", ask);
}
Answer question(bool& ask) {
    return scr_show_question("Question", ask);
}
Answer three_way(bool& ask) {
    return scr_show_question_ext("", ask);
}
// The upper limit travels through a global, so it has to be set before the call. Tests that use
// this dialog count on a range of 0 to 2.
Answer amount(bool& ask) {
    global().max_amount = 2;
    return scr_ask_amount("Amount", ask);
}
Answer entry(bool& ask) {
    return scr_get_string("Name", "", ask);
}

using Dialog = Answer (*)(bool&);

class DialogTest : public CoreTest {
protected:
    // Two frames pass first so that the dialog can close and its answer can be collected.
    // `vastaus` must be back at none, or the next dialog would start with an answer already
    // waiting.
    void expect_closed_with(Asker& asker, Answer answer) {
        step(2);
        EXPECT_EQ(asker.answer, answer);
        EXPECT_FALSE(asker.ask);
        EXPECT_FALSE(dialog_open());
        EXPECT_FALSE(global().ask_question);
        EXPECT_EQ(global().vastaus, Answer::none);
    }

    void tap_pad(std::initializer_list<PadButton> buttons) {
        for (const PadButton button : buttons) tap(0, button);
    }
};

// Each row gives a button's centre relative to the middle of the view. A press 42 to the right of
// that centre must miss and one 40 to the right and 14 up must hit, which pins the edge of the
// button to within two units.
TEST_F(DialogTest, EveryButtonAnswersTheMouseAndAFinger) {
    const struct {
        Dialog dialog;
        Vec2 button;
        Answer answer;
    } cases[] = {
        {notice, {0, 65}, Answer::first},     {question, {-60, 45}, Answer::first},
        {question, {60, 45}, Answer::second}, {amount, {-60, 45}, Answer::first},
        {amount, {60, 45}, Answer::second},   {three_way, {0, -45}, Answer::first},
        {three_way, {0, 0}, Answer::second},  {three_way, {0, 45}, Answer::third},
        {entry, {0, 65}, Answer::first},
    };
    for (const bool phone : {false, true}) {
        // The system is an option read at start-up, so the running game has to end before it is
        // changed.
        quit();
        options.system = phone ? SystemType::android : SystemType::gnu_linux;
        const auto press = [&](Vec2 point) { phone ? touch(point) : click(point); };
        for (const auto& [dialog, button, answer] : cases) {
            SCOPED_TRACE(fmt::format("phone {}, button at {} {}", phone, button.x, button.y));
            Asker& asker = ask(dialog);
            // The 74 applies when both conditions hold, since && binds tighter than ?:. The entry
            // dialog's button at 65 below the middle is therefore pressed at 65 - 74 = -9 on a
            // phone, just above the middle.
            const Vec2 place = view().centre() + button - Vec2{0, phone && dialog == entry ? 74.0 : 0.0};
            press(place + Vec2{42, 0});
            EXPECT_TRUE(global().ask_question);
            // Reading the sounds also empties the list, so the check after the second press sees
            // that press alone.
            sounds();
            press(place + Vec2{40, -14});
            EXPECT_THAT(sounds(), testing::ElementsAre(snd_shotgun_reload));
            expect_closed_with(asker, answer);
        }
    }
}

// While `backbut` is false the key is ignored and the dialog stays open. Once it is true,
// backspace gives the second answer, except in the three-way dialog, where going back counts as
// the first.
TEST_F(DialogTest, BackspaceGoesBackUnlessItOpenedTheDialog) {
    for (const Dialog dialog : {notice, question, amount, three_way}) {
        Asker& asker = ask(dialog);
        global().backbut = false;
        tap(Key::backspace);
        EXPECT_TRUE(dialog_open());
        global().backbut = true;
        tap(Key::backspace);
        expect_closed_with(asker, dialog == three_way ? Answer::first : Answer::second);
    }
}

// The pad need not give the same answer as a click: a notice closed with a or start reports
// second, while its button reports first. In the three-way dialog one down reaches the second
// button and three downs end on the third, so the selection stops at the last button instead of
// wrapping.
TEST_F(DialogTest, ThePadAnswersEveryKind) {
    using enum PadButton;
    const struct {
        Dialog dialog;
        std::vector<PadButton> presses;
        Answer answer;
        // Rows that name no amount expect 0, which includes the amount dialog left with b. The row
        // that confirms 1 runs through 0, 1, 2, 2, 1, because left stops at 0 and right stops at
        // the maximum of 2.
        int amount = 0;
    } cases[] = {
        {notice, {a}, Answer::second},
        {notice, {start}, Answer::second},
        {question, {left, a}, Answer::first},
        {question, {right, right, a}, Answer::second},
        {three_way, {up, a}, Answer::first},
        {three_way, {down, a}, Answer::second},
        {three_way, {down, down, down, a}, Answer::third},
        {amount, {left, right, right, right, left, a}, Answer::first, 1},
        {amount, {b}, Answer::second},
        {entry, {start}, Answer::first},
    };
    use_pad();
    for (const auto& expected : cases) {
        Asker& asker = ask(expected.dialog);
        for (const PadButton button : expected.presses) tap(0, button);
        expect_closed_with(asker, expected.answer);
        EXPECT_EQ(asker.amount, expected.amount);
    }
}

TEST_F(DialogTest, AHeldStickMovesOnce) {
    use_pad();
    ask(three_way);
    set_pad(0, PadAxis::left_y, 1);
    // Ten frames at full tilt would run past the third button if the stick repeated. One move
    // takes the selection to button 2.
    step(10);
    EXPECT_EQ(global().selected_button, 2);
}

// One click down from 0 stays at 0, and three clicks up stop at 2, the maximum that `amount` sets.
// The choice is also kept as text in `string_val`.
TEST_F(DialogTest, TheAmountStaysInItsRange) {
    ask(amount);
    click(view().centre() + Vec2{-55, 0});
    EXPECT_EQ(picked_amount(), 0);
    for (int clicks = 0; clicks < 3; ++clicks) click(view().centre() + Vec2{55, 0});
    EXPECT_EQ(picked_amount(), 2);
    EXPECT_EQ(global().string_val, "2");
}

TEST_F(DialogTest, TheClickThatOpensAQuestionDoesNotAnswerIt) {
    finish_startup();
    // The cursor rests where the question's first button is about to appear.
    move_mouse(view().centre() + Vec2{-60, 45});
    set_button(MouseButton::left, true);
    step();
    // No frame runs between the release and the opening of the dialog, so the release is still
    // fresh when the button appears under the cursor. It must not count as an answer.
    set_button(MouseButton::left, false);
    EXPECT_EQ(ask(question).answer, Answer::none);
}

// No Asker waits for this notice, so it has to clear `ask_question` by itself when it closes.
TEST_F(DialogTest, ANoticeLooksAfterItself) {
    use_pad();
    show_gamepad_help();
    step(20);
    EXPECT_EQ(drawn(spr_gamepad_controller).size(), 1U);
    EXPECT_THAT(drawn(spr_yeno), testing::IsEmpty());
    tap(0, PadButton::a);
    EXPECT_FALSE(global().ask_question);
}

TEST_F(DialogTest, LeavingTheRoomLeavesNothingBehind) {
    ask(question);
    // This imitates an answer that was given but not yet collected. With the Asker destroyed
    // nobody will collect it, so the room change has to drop it; otherwise the question asked
    // afterwards would close at once.
    global().vastaus = Answer::first;
    destroy_all<Asker>();
    restart_room();
    step();
    EXPECT_FALSE(global().ask_question);
    EXPECT_TRUE(ask(question).ask);
}

// Backspace removes the b and leaves one character, so 34 of the 40 typed fit. The limit counts
// characters and not bytes: ä takes two bytes in UTF-8, which makes the result 36 bytes long.
TEST_F(DialogTest, TheDesktopTypesUpTo35Characters) {
    Asker& asker = ask([](bool& ask) { return scr_get_string("Name", "äb", ask); });
    tap(Key::backspace);
    type(std::string(40, 'x'));
    tap(Key::enter);
    expect_closed_with(asker, Answer::first);
    EXPECT_EQ(global().string_val, "ä" + std::string(34, 'x'));
}

TEST_F(DialogTest, APasswordIsNeitherShownNorLeftInTheTypingBuffer) {
    ask([](bool& ask) { return get_password("Password", "", ask); });
    type("secret");
    EXPECT_THAT(texts(), testing::UnorderedElementsAre("Password", "******"));
    tap(Key::enter);
    EXPECT_EQ(global().string_val, "secret");
    // The typing buffer outlives the dialog, so a password left there could turn up in whatever
    // reads typed text next.
    EXPECT_EQ(typed_text(), "");
}

TEST_F(DialogTest, AFingerReachesEveryRowOfTheKeyboard) {
    options.system = SystemType::android;
    Asker& asker = ask(entry);
    const Box screen{0, 0, surface_width, surface_height};
    for (const char* text : {"Name", "1", "Q", "M"})
        EXPECT_TRUE(screen.contains(find_text(text)->area.centre())) << text;
    EXPECT_LT(find_text("Name")->area.bottom, 120);

    // The keys without a label are found by their distance from the lower left corner of the view,
    // the others by their text.
    const Vec2 corner{view().x, view().bottom()};
    const Vec2 shift = corner + Vec2{30, -45}, erase = corner + Vec2{440, -45},
               space = corner + Vec2{240, -10};
    // Text areas are measured on the surface while a touch takes room coordinates, hence the
    // conversion. The label has to match the case now shown, so looking up "x" after "Z" also
    // checks that the capitals ended after one letter.
    const auto key = [&](const char* label) { touch(view().to_room(find_text(label)->area.centre())); };
    key("7");
    touch(space);
    key("Z");
    key("x");
    touch(shift);
    // Two touches on shift hold the capitals, so A, P and L all stay upper case. The erase key
    // then removes the L.
    touch(shift);
    for (const char* label : {"A", "P", "L"}) key(label);
    touch(erase);
    // Here backspace leaves the dialog instead of deleting a character, and the text typed so far
    // remains in `string_val`.
    tap(Key::backspace);
    expect_closed_with(asker, Answer::second);
    EXPECT_EQ(global().string_val, "7 ZxAP");
    EXPECT_EQ(view().y, 0);
}

TEST_F(DialogTest, ThePadCursorWrapsAndFollowsTheIndentedRow) {
    using enum PadButton;
    use_pad();
    ask(entry);
    // The presses of a before y type 0, Z and l, with left and up wrapping round the edges of the
    // keyboard. y and b supply the space and the return to capitals, and x takes back the last
    // character, which leaves a single O.
    tap_pad({left, a, up, a, left, up, a, y, b, up, a, a, x});
    EXPECT_EQ(global().string_val, "0Zl O");

    // Both axes are pushed together, and five frames of holding still make one diagonal move, from
    // O to 0.
    set_pad(0, PadAxis::left_x, 1);
    set_pad(0, PadAxis::left_y, -1);
    step(5);
    tap_pad({a});
    EXPECT_EQ(global().string_val, "0Zl O0");
}

// Shift and the left arrow produce no character and so change nothing. With a pad in use the text
// ends at 36 characters, here "ab" and 34 of the 40 c's, one more than the desktop test allows.
TEST_F(DialogTest, AHardwareKeyAppendsOnlyWhatItTypes) {
    use_pad();
    ask(entry);
    type("ab");
    tap(Key::shift);
    tap(Key::left);
    EXPECT_EQ(global().string_val, "ab");
    type(std::string(40, 'c'));
    EXPECT_EQ(global().string_val.size(), 36U);
}

TEST_F(DialogTest, ALostPadStopsPlayUntilOneStays) {
    use_pad(1);
    go_to(room_main_menu);
    step(6);
    connect_pad(1, false);
    step();
    EXPECT_TRUE(shows("PLEASE RECONNECT CONTROLLER"));

    // Neither of these pads may end the wait. Pad 3 is gone again after three frames, and pad 2 is
    // already taken as `controller2`.
    connect_pad(3);
    step(3);
    connect_pad(3, false);
    global().controller2 = 2;
    connect_pad(2);
    step(30);
    EXPECT_TRUE(global().ask_question);

    // A free pad that stays connected closes the notice and becomes the controller. Losing it
    // brings the notice back, so the watch goes on after a first reconnect.
    connect_pad(0);
    step(12);
    EXPECT_FALSE(global().ask_question);
    EXPECT_EQ(global().controller, 0);
    connect_pad(0, false);
    step();
    EXPECT_TRUE(global().ask_question);
}

TEST_F(DialogTest, StartUpTakesTheHighestPadButKeepsAChosenOne) {
    connect_pad(0);
    connect_pad(1);
    step(20);
    EXPECT_EQ(global().controller, 1);
    EXPECT_FALSE(exists<obj_gamepad_checker>());

    // Passing through the loading room again repeats the search for pads. Pad 1 is still connected
    // and higher, yet the explicit choice of pad 0 has to survive.
    use_gamepad(0);
    go_to_room(room_loading);
    step(20);
    EXPECT_EQ(global().controller, 0);
}

TEST_F(DialogTest, AFailedSaveIsReportedOnceAndWaitsItsTurn) {
    // Puts a directory with something in it where the file belongs. It can be neither opened for
    // writing nor replaced by a file, so saving fails on whichever platform runs the test.
    const auto block = [&](std::string_view name) {
        std::filesystem::remove(folder / name);
        std::filesystem::create_directories(folder / name / "in the way");
    };
    finish_startup();
    // A bug log that cannot be written must stay silent; a failed save of the profile is what the
    // player gets to see.
    block(bug_log_file);
    scr_bugs("lost");
    step(30);
    EXPECT_FALSE(dialog_open());

    Asker& asker = ask(question);
    block(profile_file);
    // A new value in each frame keeps the store changed, so there is something to save throughout
    // the 30 frames.
    const auto keep_saving = [&] {
        for (int frame = 0; frame < 30; ++frame) {
            scr_ini_write_real("rank", "kills", frame);
            step();
        }
    };
    keep_saving();
    // The save has failed by now, but the open question keeps the screen and the report waits
    // until it is answered.
    EXPECT_THAT(texts(), testing::ElementsAre("Question"));
    tap(Key::backspace);
    expect_closed_with(asker, Answer::second);
    keep_saving();
    EXPECT_TRUE(shows("Unable to save"));
    tap(Key::backspace);
    // Saving goes on failing after the report was dismissed, and it must not come up again.
    keep_saving();
    EXPECT_FALSE(dialog_open());
}

}  // namespace
}  // namespace vyx
