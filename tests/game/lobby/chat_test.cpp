/*
 * Drives the chat from both ends: `show` puts finished lines into the panel, while taps and typed
 * text go through the entry line. Results are read from the texts on screen and from the packets
 * kept by a recording session. What a test can expect of a sent line depends on whether that
 * session is a host or a joiner.
 */
#include "game/multiplayer/chat.hpp"

#include "game/core/key_bindings.hpp"
#include "game/lobby/lobby_test.hpp"
#include "game/player/player.hpp"
#include "game/world/pickups.hpp"

namespace vyx {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

using ChatTest = LobbyTest;

void show(std::string_view text, ChatColour colour = ChatColour::white) {
    scr_add_chat_message(text, colour, ChatReach::here);
}

TEST_F(ChatTest, LongLinesBreakAtASpaceOrAfterThirtyCharacters) {
    enter_waiting_room();
    // Thirty-one characters still fit in one row. `spaced` has 19 + 1 + 12 = 32, so it breaks at
    // the space, which stays with the tail; `unbroken` has no space and is cut into 30 and 30.
    const std::string fits(31, 'a'), head(19, 'b'), tail(12, 'c'), first(30, 'd'), second(30, 'e');
    const std::string spaced = head + ' ' + tail, unbroken = first + second;
    for (const std::string& text : {fits, spaced, unbroken}) show(text);
    show("Bob:|> one#line");
    step(10);
    EXPECT_THAT(texts(),
                IsSupersetOf<std::string>({fits, head, ' ' + tail, first, second, "Bob: oneline", "Bob:"}));
}

TEST_F(ChatTest, ThePanelKeepsTheLastTenLinesAndAGameFadesThem) {
    enter_waiting_room();
    for (int line = 1; line <= 500; ++line) show(fmt::format("line {}.", line));
    step(600);
    EXPECT_FALSE(shows("line 490."));
    EXPECT_TRUE(shows("line 491.") && shows("line 500."));

    // In the waiting room lines outlast 600 steps; in a game this one goes between step 490 and
    // step 502.
    start_arena();
    set_invulnerable(true);
    show("passing");
    step(490);
    EXPECT_TRUE(shows("passing"));
    step(12);
    EXPECT_FALSE(shows("passing"));
}

TEST_F(ChatTest, AJoinerSendsItsLineAndWaitsForTheEcho) {
    auto& session = enter_waiting_room<RecordingJoiner>({"Bob", "Ann"});
    type("  ");
    // Blanks alone are not sent, but they stay in the line: the text sent below has three spaces
    // before "Hi", two of them typed here.
    tap(Key::enter);
    type("Hi+# \"all\"");
    EXPECT_TRUE(chat_line_begun());
    tap(Key::enter);
    ASSERT_EQ(session.sent<wire::ChatLine>().size(), 1);
    EXPECT_EQ(session.sent<wire::ChatLine>()[0].text, "Ann:|>   Hi \"all\"");
    EXPECT_THAT(texts(), testing::Not(Contains(testing::HasSubstr("Hi"))));
}

TEST_F(ChatTest, TheTypedLineBreaksOnceAndHasAnEnd) {
    enter_waiting_room();
    const std::string row(22, 'a');
    type(row);
    EXPECT_THAT(texts(), Contains("Say: " + row + "#_"));
    tap(Key::backspace);
    EXPECT_THAT(texts(), Contains("Say: " + row.substr(1) + "_"));
    // The line holds 21 letters by now, so one more fills the row, 25 follow the break and the
    // last 14 are dropped.
    type(std::string(40, 'a'));
    EXPECT_THAT(texts(), Contains("Say: " + row + '#' + std::string(25, 'a') + '_'));
}

TEST_F(ChatTest, TheBoxInAGameTakesOnlyWhatIsTyped) {
    auto& session = enter_waiting_room();
    start_arena({.frames_per_second = 60});
    step(30);
    const double x = find<obj_player>()->x;
    tap(key_for('T'));
    type("dad");
    for (const Key silent : {Key::f5, Key::alt, Key::home}) tap(silent);
    EXPECT_THAT(texts(), Contains("Say: dad_"));
    EXPECT_EQ(find<obj_player>()->x, x);

    tap(Key::enter);
    EXPECT_EQ(session.sent<wire::ChatLine>().at(0).text, "Ann:|> dad");
    EXPECT_TRUE(shows("Ann: dad"));
    EXPECT_FALSE(chat_box_open() || global().ask_question);

    // Backspace on an empty line closes the box.
    tap(key_for('T'));
    tap(Key::backspace);
    EXPECT_FALSE(chat_box_open() || global().ask_question);
}

TEST_F(ChatTest, EnterCanBeTheChatKeyButAWeaponKeyCannot) {
    finish_startup();
    for (const auto& [name, opens] : {std::pair{"ENTER", true}, std::pair{"1", false}}) {
        bind_key(Action::chat, name);
        enter_waiting_room();
        start_arena();
        tap(key_named(name));
        EXPECT_EQ(chat_box_open(), opens) << name;
        // With ENTER bound, the first tap must leave the box open and this second one closes it,
        // as the line is empty.
        tap(Key::enter);
        EXPECT_FALSE(chat_box_open());
        go_to(room_main_menu);
        step();
    }
}

TEST_F(ChatTest, OnlyAGreenLineSharesTheKey) {
    enter_waiting_room();
    start_arena({.more = "place obj_key 1200 448 colour=green"});
    show("Bob:|> has picked up green key!");
    EXPECT_TRUE(exists<obj_key>());
    // The colour decides, not the wording. At 39 characters this line is also longer than a row,
    // and the key is still shared.
    show("Bartholomew:|> has picked up green key!", ChatColour::green);
    EXPECT_FALSE(exists<obj_key>());
    EXPECT_TRUE(find<obj_player>()->green_key);
}

}  // namespace
}  // namespace vyx
