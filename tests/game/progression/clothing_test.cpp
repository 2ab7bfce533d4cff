/*
 * Dresses and names the player and the bots through the clothing tab, by mouse, pad and touch, and
 * checks what is worn and kept. Trying something on and buying it are separate steps: an arrow
 * changes what is shown, and the price tag opens the question. The selected wearer decides who
 * gets the result, so most tests choose one first. Names go through a text dialog that has to be
 * closed with Enter.
 */
#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "game/player/outfit.hpp"
#include "player_room_test.hpp"

namespace vyx {
namespace {

class ClothingTab : public PlayerRoomTest {
protected:
    void rename(std::string_view name) {
        press_at(name_field);
        typed_text().clear();
        type(name);
        tap(Key::enter);
        settle();
    }
};

TEST_F(ClothingTab, WhatIsOnlyTriedOnIsNotWorn) {
    open(PlayerTab::clothing, 3);
    press_at(previous_hair);
    // With 3 points the 4 for this hair are refused and nothing changes, whereas the torso further
    // down costs exactly 3 and brings the balance to 0.
    expect_refusal("Not enought (4) VYX-Points!", [this] { press_at(hair_tag); });
    EXPECT_EQ(player_outfit().hair, 0);
    press_at(next_torso);
    press_at(torso_tag);
    answer_yes();
    EXPECT_EQ(global().clothing_torso, 1);
    EXPECT_THAT(sounds(), testing::Not(testing::Contains(snd_purchase)));
    EXPECT_EQ(global().vastaus, Answer::none);
    EXPECT_FALSE(global().ask_question);
    expect_balance(0);
}

TEST_F(ClothingTab, WhatIsBoughtForABotIsEveryonesToWear) {
    open_with_pad(PlayerTab::clothing, 2);
    press_pad(PadButton::up);
    // Left from the player wraps round to bot 3, the last wearer, and next_wearer wraps forward to
    // the player again below. The pad's focus is still on the hair row by then, so one press to
    // the right is enough.
    press_pad(PadButton::left);
    press_pad(PadButton::down);
    press_pad(PadButton::right);
    press_pad(PadButton::a, 2);
    EXPECT_EQ(bot_outfit(3).hair, 1);
    EXPECT_EQ(global().clothing_hair, 0);
    press_at(next_wearer);
    press_pad(PadButton::right);
    EXPECT_EQ(global().clothing_hair, 1);
}

TEST_F(ClothingTab, TheStickRollsFromARowChangeIntoAStepButNotBack) {
    open_with_pad(PlayerTab::clothing);
    press_pad(PadButton::down);
    push_stick(PadAxis::left_y, 1);
    // The stick is still held down from the row change, and the sideways tilt counts all the same.
    push_stick(PadAxis::left_x, 1);
    EXPECT_EQ(global().pants_color, Colour::green);
    push_stick(PadAxis::left_y, 0);
    // The stick is now held to the right, so this tilt up must not leave the pants. Had it moved
    // to the torso, the last press would leave them green instead of blue.
    push_stick(PadAxis::left_y, -1);
    push_stick(PadAxis::left_y, 0);
    push_stick(PadAxis::left_x, 0);
    press_pad(PadButton::right);
    EXPECT_EQ(global().pants_color, Colour::blue);
}

TEST_F(ClothingTab, APadShowsTheControlsOfItsRowAndKeepsThePriceInViewWhenItLeaves) {
    open_with_pad(PlayerTab::clothing);
    press_pad(PadButton::right);
    EXPECT_EQ(drawn(spr_clothing_arrow).size(), 2U);
    EXPECT_EQ(drawn(spr_yeno).size(), 1U);
    EXPECT_THAT(drawn(spr_arrow_button_menu), testing::IsEmpty());
    press_pad(PadButton::b);
    EXPECT_THAT(drawn(spr_clothing_arrow), testing::IsEmpty());
    // The arrows go with the focus, but the price tag stays.
    EXPECT_EQ(drawn(spr_yeno).size(), 1U);
}

TEST_F(ClothingTab, WorksByTouchOnAPhone) {
    options.system = SystemType::android;
    open(PlayerTab::clothing, 2);
    // A phone's layout lies 64 to the left of the desktop places.
    const auto touch = [this](Vec2 on_desktop) { tap_at(on_desktop - Vec2{64, 0}); };
    for (const Vec2 control : {next_wearer, next_hair, hair_tag}) touch(control);
    tap_yes();
    EXPECT_EQ(bot_outfit(1).hair, 1);
    touch(name_field);
    ASSERT_TRUE(entering_text());
    // Typing appends here, as the old name is not cleared first: bot1 becomes bot1x.
    type("x");
    tap(Key::enter);
    settle();
    EXPECT_EQ(bot_name(1), "bot1x");
    EXPECT_EQ(view().y, 0);
}

TEST_F(ClothingTab, ABotsNameSurvivesWhateverItHolds) {
    open(PlayerTab::clothing);
    press_at(name_field);
    EXPECT_FALSE(dialog_open());
    // Each pair is what is typed and what is kept. Ten characters with quotes, brackets and a
    // backslash survive, while eleven characters or none bring back the default name, not the one
    // kept from the case before.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {" \"a=[b];\\ ", " \"a=[b];\\ "}, {"elevenchars", "bot1"}, {"\"Ö,#\"", "\"Ö,#\""}, {"", "bot1"}};
    for (const auto& [typed, kept] : cases) {
        press_at(next_wearer);
        rename(typed);
        EXPECT_FALSE(global().ask_question);
        // Checking after a restart makes the name go through the saved profile, where its quotes
        // and brackets could do harm.
        restart();
        EXPECT_EQ(bot_name(1), kept);
        open(PlayerTab::clothing);
    }
}

TEST_F(ClothingTab, ThePadNamesABotOnTheScreensKeyboard) {
    open_with_pad(PlayerTab::clothing);
    for (const PadButton pad_button :
         {PadButton::up, PadButton::right, PadButton::a, PadButton::a, PadButton::start})
        press_pad(pad_button);
    EXPECT_THAT(bot_name(1), testing::MatchesRegex("bot1."));
    EXPECT_FALSE(dialog_open() || tab_bar_has_focus());
}

TEST_F(ClothingTab, TwoNamesAreCheats) {
    open(PlayerTab::clothing);
    press_at(next_wearer);
    // Both words have 13 characters, too long for a name, so they set the cheats and the bot is
    // still bot1 at the end.
    rename("goldrainfalls");
    rename("PLUMBERRAGING");
    EXPECT_EQ(global().cheat_money, 10000);
    EXPECT_EQ(global().cheat_weapon, Weapon::chainsaw);
    EXPECT_EQ(bot_name(1), "bot1");
}

TEST_F(ClothingTab, TheSleeveEditorIgnoresDigitsTypedIntoAName) {
    open(PlayerTab::clothing);
    const Sleeves before = sleeves_of(0);
    press_at(next_wearer);
    rename("R2D0");
    EXPECT_EQ(sleeves_of(0).length, before.length);
    // The same kind of key does work once the name dialog is closed, which shows that the check
    // above is not passing for want of a shortcut.
    tap(key_for('1'));
    EXPECT_EQ(sleeves_of(0).length, SleeveLength::short_sleeves);
    move_mouse({190, 215});
    tap(MouseButton::right);
    EXPECT_NE(sleeves_of(0).colour, before.colour);
}

}  // namespace
}  // namespace vyx
