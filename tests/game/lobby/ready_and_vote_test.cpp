/*
 * Takes a session from the waiting room through the map vote into a game and back. The roster is
 * the shared state: tests write other players' rows straight into it, while Ann's own choices go
 * through clicks or the pad. A recording session keeps the packets, so what a host or a joiner
 * would send can be checked without a second game.
 */
#include <set>

#include "game/lobby/lobby_test.hpp"
#include "game/multiplayer/lobby/map_vote.hpp"
#include "game/rounds/level_counter.hpp"

namespace vyx {
namespace {

TEST_F(LobbyTest, TheCountdownNeedsAllButOneAndAtLeastTwo) {
    struct Case {
        int players, ready;
        bool counts;
    };
    enter_waiting_room();
    // One player needs one ready, two need both, three need two and four need three. Cases that
    // count alternate with cases that do not, so each countdown has to start anew and the one
    // before it has to stop.
    for (const auto [players, ready, counts] :
         {Case{1, 0, false}, Case{1, 1, true}, Case{2, 1, false}, Case{2, 2, true}, Case{3, 1, false},
          Case{3, 2, true}, Case{4, 2, false}, Case{4, 3, true}}) {
        // With two players and one ready, rows 3 and 4 are flagged as well, yet the count must
        // stay at one.
        for (const int slot : roster_slots) {
            // The flag that a leaver left behind does not count.
            roster()[slot] = {.name = slot <= players ? "Bob" : "NULL",
                              .ready = slot <= ready || slot > players};
        }
        step(40);
        EXPECT_EQ(shows("Level vote starts in 2.."), counts) << ready << " of " << players;
    }
}

TEST_F(LobbyTest, OnlyOnesOwnRowTogglesAndAJoinerTellsTheHost) {
    auto& session = enter_waiting_room<RecordingJoiner>({"Bob", "Ann"});
    // Bob's row and the empty row send nothing; the two clicks on Ann's row send ready and then
    // not ready, both for slot 2.
    for (const char* row : {"Bob | LVL", "Waiting for player...", "Ann | LVL", "Ann | LVL"}) pick(row);
    const auto toggles = session.sent<wire::ReadyToggle>();
    ASSERT_EQ(toggles.size(), 2);
    EXPECT_EQ(toggles[0].slot, 2);
    EXPECT_TRUE(toggles[0].ready && !toggles[1].ready);

    enter_lobby_phase(LobbyPhase::map_vote);
    pick("AREA 73");
    EXPECT_EQ(session.sent<wire::MapVoteCast>().at(0).map, 5);
    roster()[2].vote = 5;
    // Long enough for the count to run out; a joiner then stays at 0 until the host's start
    // arrives.
    step(300);
    EXPECT_TRUE(shows("Game starts in 0..")) << "only the host starts the game";
}

TEST_F(LobbyTest, ThePlayerRoomHoldsUpALonePlayerAndIsLeftForTheVote) {
    enter_waiting_room();
    pick("Ann | LVL");
    go_to(room_player);
    step(200);
    EXPECT_TRUE(in_room(room_player));

    // A second ready player lets the vote begin, which pulls Ann out of the player room. Coming
    // back must not create a second lobby object.
    roster()[2] = {.name = "Bob", .ready = true};
    step(95);
    EXPECT_TRUE(shows("RANDOM"));
    EXPECT_EQ(count_of<obj_mp_lobby>(), 1);
}

TEST_F(LobbyTest, TheMostVotesWinAndTiesGoByLot) {
    enter_waiting_room();
    // A vote is the map's number plus one: 6 stands for map 5. 0 is no vote and cannot win, even
    // when two rows hold it, and 7 asks for a random map. A hundred draws make it very unlikely
    // that a possible map is missed.
    const auto winners = [](std::array<int, 4> votes) {
        for (const int slot : roster_slots) roster()[slot].vote = votes[slot - 1];
        std::set<int> maps;
        for (int draw = 0; draw < 100; ++draw) maps.insert(winning_map());
        return maps;
    };
    EXPECT_EQ(winners({2, 0, 6, 6}), std::set{5});
    EXPECT_EQ(winners({2, 5, 0, 0}), (std::set{1, 4}));
    EXPECT_EQ(winners({0, 7, 0, 0}), (std::set{0, 1, 2, 3, 4, 5}));
}

TEST_F(LobbyTest, AGameKeepsPerksAndEndsInAFreshWaitingRoom) {
    auto& session = enter_waiting_room({"Ann", "Bob"});
    roster()[2] = {.name = "Bob", .melee = 3, .perk = Perk::steroids, .ready = true};
    pick("Ann | LVL");
    ASSERT_TRUE(step_until_shown("RANDOM"));
    // The vote has no time limit of its own: without a single vote the countdown does not begin.
    step(200);
    EXPECT_FALSE(shows("Game starts in"));

    pick("ARISE");
    // A later vote replaces the earlier one while the countdown runs, so map 2 starts and not
    // ARISE. Bob has not voted, and the game starts all the same.
    pick("RED SNOW");
    ASSERT_TRUE(step_until([] { return in_room(map_city); }));
    ASSERT_EQ(session.sent<wire::MapStart>().size(), 1);
    EXPECT_EQ(session.sent<wire::MapStart>()[0].map, 2);
    EXPECT_EQ(roster()[2].perk, Perk::steroids);
    EXPECT_EQ(roster()[2].melee, 3);

    roster()[2].kills = 7;
    roster()[2].money = 900;
    set_key(Key::tab, true);
    step(2);
    EXPECT_TRUE(shows("Bob | Kills: 7 | 900$"));

    // The new rank has to show in the row after the return, while the kills go back to 0, the
    // money to 50 and the ready flags are cleared.
    set_rank(9);
    lobby().start_end_countdown();
    ASSERT_TRUE(step_until([] { return in_room(room_mp_lobby); }));
    EXPECT_EQ(session.sent<wire::EndCountdown>().size(), 6);
    step(30);
    EXPECT_TRUE(shows("Ann | LVL: 9"));
    EXPECT_FALSE(shows("Level vote starts in"));
    EXPECT_EQ(roster()[2].kills, 0);
    EXPECT_EQ(roster()[2].money, 50);

    roster()[2].ready = true;
    pick("Ann | LVL");
    ASSERT_TRUE(step_until_shown("RANDOM"));
    pick("ARISE");
    // The countdown starts from the top again, with nothing left over from the first game.
    EXPECT_TRUE(shows("Game starts in 5.."));
    EXPECT_TRUE(step_until([] { return in_room(map_arise); }));
}

TEST_F(LobbyTest, ThePadReadiesOnItsOwnRowAloneAndQuitsByThePauseBar) {
    use_gamepad();
    enter_waiting_room({"Ann", "Bob"});
    // Three pushes up stop on a row that is not Ann's, where the button must do nothing. One more
    // push reaches hers.
    for (const PadButton button : {PadButton::up, PadButton::up, PadButton::up, PadButton::a}) tap(0, button);
    EXPECT_FALSE(roster()[1].ready || roster()[2].ready);
    for (const PadButton button : {PadButton::up, PadButton::a}) tap(0, button);
    EXPECT_TRUE(roster()[1].ready);

    start_arena();
    step(10);
    for (const PadButton button : {PadButton::start, PadButton::right, PadButton::right, PadButton::a}) {
        tap(0, button);
        step(2);
    }
    ASSERT_TRUE(shows("Are you sure you want to disconnect?"));
    tap(0, PadButton::a);
    step(2);
    EXPECT_TRUE(in_room(room_main_menu));
    EXPECT_FALSE(in_multiplayer());
    EXPECT_EQ(global().mp_id, 0);
}

TEST_F(LobbyTest, AndroidsBackKeyAsksAboutLeavingAndThenAnswersNo) {
    // Set before the first call that runs the game, so that it starts as on Android, where
    // Backspace stands for the back key.
    options.system = SystemType::android;
    enter_waiting_room();
    tap(Key::backspace);
    step(5);
    EXPECT_TRUE(shows(disconnect_question));
    tap(Key::backspace);
    step(5);
    EXPECT_FALSE(dialog_open());

    pick("CHAT");
    ASSERT_TRUE(entering_text());
    tap(Key::backspace);
    step(5);
    EXPECT_FALSE(entering_text());
    EXPECT_TRUE(in_room(room_mp_lobby) && exists<Session>());
}

TEST_F(LobbyTest, TappingTheChatButtonCastsNoVote) {
    options.system = SystemType::android;
    auto& session = enter_waiting_room();
    enter_lobby_phase(LobbyPhase::map_vote);
    pick("CHAT");
    // 0 means no vote, so the tap on the button did not also reach a map behind it.
    EXPECT_EQ(roster()[1].vote, 0);

    ASSERT_TRUE(entering_text());
    // The text is written straight into the entry's field instead of being typed; Enter then sends
    // it as usual.
    find<obj_HUD_message>()->get_string_val = "on my way";
    tap(Key::enter);
    EXPECT_EQ(session.sent<wire::ChatLine>().at(0).text, "Ann:|> on my way");
}

}  // namespace
}  // namespace vyx
