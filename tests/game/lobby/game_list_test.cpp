/*
 * Runs the lobby's game list against a fake web service and real sockets on the test's own ports.
 * A test sets the text that the service will answer, steps the game until a request has fetched
 * it, and then reads the screen or the list itself. LAN games come by broadcast instead and need
 * no request. The service builds its answer at the moment it is asked, so a changed text or a lost
 * connection shows from the next request on.
 */
#include "game/core/ini_store.hpp"
#include "game/lobby/lobby_test.hpp"
#include "game/multiplayer/lobby/game_browser.hpp"

namespace vyx {
namespace {

using testing::ElementsAre;

constexpr std::string_view banner = "NEW MULTIPLAYER GAMES FOUND";

class GameListTest : public LobbyTest {
protected:
    // Each game is four fields: name, password (0 for none), address and port. The bar ends the
    // list.
    void list_six_games() {
        service.games.clear();
        for (int n = 1; n <= 6; ++n) service.games += fmt::format("game {},0,127.0.0.1,{},", n, n);
        service.games += '|';
        enter_lobby();
        ASSERT_TRUE(step_until_shown("game 1"));
    }

    // Sends a single packet, so a test that waits for a LAN game to appear calls this again on
    // each step.
    void call_out(std::string_view name) {
        network().broadcast(net_settings().udp_port, wire::encode_discovery(name));
    }
};

TEST_F(GameListTest, RepliesAreReadInWholeGroupsOfFour) {
    finish_startup();
    const auto names_in = [](const std::string& body, bool ok = true) {
        std::vector<std::string> names;
        for (const ListedGame& game : games_in({.ok = ok, .body = body})) names.push_back(game.name);
        return names;
    };
    // Text after the bar is ignored, and a comma before it adds no game. Below, "b,0" is half a
    // group and is dropped, "-1" is an empty list, and a failed request gives no games even if its
    // body has some.
    EXPECT_THAT(names_in("a,0,h,1,b,0,h,2,|<html>"), ElementsAre("a", "b"));
    EXPECT_THAT(names_in("a,0,h,1|"), ElementsAre("a"));
    EXPECT_THAT(names_in("a,0,h,1,b,0|"), ElementsAre("a"));
    EXPECT_THAT(names_in("-1"), ElementsAre());
    EXPECT_THAT(names_in("a,0,h,1,|", false), ElementsAre());
}

TEST_F(GameListTest, TheTwoRequestsTakeTurnsAndAFailureEmptiesTheList) {
    list_six_games();
    EXPECT_THAT(service.asked, ElementsAre("act=show_server", "act=show&page=1&version=0.74"));
    service.reachable = false;
    // The old games must not outlive a failed request, and the second "Updating" shows that the
    // lobby goes on asking.
    EXPECT_TRUE(step_until_shown("Updating game list. . ."));
    EXPECT_TRUE(step_until_shown("No available games found"));
    EXPECT_TRUE(step_until_shown("Updating game list. . ."));
}

TEST_F(GameListTest, TheArrowsScrollBetweenTheFirstAndTheLastFourGames) {
    list_six_games();
    EXPECT_FALSE(shows("game 5"));
    // Four of the six games fit, so two clicks reach the end and the other two must do nothing.
    // Were they counted, the single click up below would not bring back game 2.
    for (int clicks = 0; clicks < 4; ++clicks) click(Vec2{110, 314});
    EXPECT_TRUE(shows("game 3") && shows("game 6"));
    EXPECT_FALSE(shows("game 2"));
    click(Vec2{110, 126});
    EXPECT_TRUE(shows("game 2"));

    // The list is still scrolled down by one row here, so a shorter list has to pull the view back
    // or its only game would be out of sight.
    service.games = "last,0,127.0.0.1,1,|";
    EXPECT_TRUE(step_until_shown("last"));
}

TEST_F(GameListTest, ThePadReachesTheSettingsAndScrollsTheList) {
    use_gamepad();
    list_six_games();
    for (const PadButton button : {PadButton::up, PadButton::a}) tap(0, button);
    // The default of 1 is what a missing entry reads as, so a 0 proves that the button stored the
    // setting.
    EXPECT_EQ(scr_ini_read_int("settings", "ags", 1), 0);

    tap(0, PadButton::left);
    for (int pushes = 0; pushes < 7; ++pushes) tap(0, PadButton::down);
    EXPECT_TRUE(shows("game 6"));

    tap(0, PadButton::right);
    for (int pushes = 0; pushes < 4; ++pushes) tap(0, PadButton::down);
    tap(0, PadButton::a);
    EXPECT_TRUE(step_until_shown("No available servers found.", 3)) << "the focus is back on HOST";
}

TEST_F(GameListTest, AStickHeldDownMovesThePadsFocusOneStep) {
    use_gamepad();
    list_six_games();
    const auto hold = [&](PadAxis axis, double tilt) {
        set_pad(0, axis, tilt);
        // Twelve steps of tilt must count as one push. Letting go for two steps makes the next
        // tilt a new push.
        step(12);
        set_pad(0, axis, 0);
        step(2);
    };
    hold(PadAxis::left_y, -1);
    tap(0, PadButton::a);
    EXPECT_EQ(scr_ini_read_int("settings", "ags", 1), 0);

    hold(PadAxis::left_x, -1);
    hold(PadAxis::left_y, 1);
    EXPECT_FALSE(shows("game 5")) << "one push is one step down the list, not a scroll";
    for (int pushes = 0; pushes < 6; ++pushes) hold(PadAxis::left_y, 1);
    EXPECT_TRUE(shows("game 6"));
    hold(PadAxis::left_x, 1);
    for (int pushes = 0; pushes < 4; ++pushes) hold(PadAxis::left_y, 1);
    tap(0, PadButton::a);
    EXPECT_TRUE(step_until_shown("No available servers found.", 3)) << "the focus is back on HOST";
}

TEST_F(GameListTest, ALanHostIsListedOnceAndALoginIsNotNeeded) {
    go_to(room_mp_lobby);
    step(10);
    dismiss("You need to be logged in");
    EXPECT_TRUE(step_until([&] {
        call_out("(LAN) first");
        return shows("(LAN) first");
    }));
    // This call comes from the same machine under another name, so it must not add a second entry.
    // Once the calls stop, the entry expires.
    call_out("(LAN) second");
    step(20);
    EXPECT_EQ(find<GameBrowser>()->games.size(), 1);
    EXPECT_THAT(service.asked, ElementsAre());
    EXPECT_TRUE(step_until([&] { return !shows("(LAN)"); }, 180));
}

TEST_F(GameListTest, TheLanListIsBounded) {
    enter_lobby();
    auto& games = find<GameBrowser>()->games;
    // Blank entries fill the list to its limit, so one real call is enough to test it.
    games.resize(GameBrowser::most_games);
    call_out("one too many");
    step(20);
    EXPECT_EQ(games.size(), GameBrowser::most_games);
}

TEST_F(GameListTest, HostingOnlineSaysWhatIsMissing) {
    enter_lobby();
    pick("HOST");
    dismiss("No available servers found.");
    // The conditions pile up, which fixes the order of the checks: a missing network is reported
    // before a missing login, and a missing login before the lack of servers.
    global().online_status = false;
    pick("HOST");
    dismiss("You need to be logged in");
    global().network_on = false;
    pick("HOST");
    dismiss("Please, check your internet connection");
    EXPECT_FALSE(exists<Session>());
}

TEST_F(GameListTest, NamesAndPasswordsThatDoNotFitAreDropped) {
    enter_lobby();
    pick("Ann server");
    answer("twenty characters ok");
    pick("twenty characters ok");
    // At 21 characters this is one too long. The name goes back to "Ann server", not to the
    // 20-character name accepted just before.
    answer("twenty-one characters");
    EXPECT_TRUE(shows("Ann server"));

    pick("Password: ");
    // The dash and the space are dropped, so three stars remain of five characters. The eleven
    // characters below are too many and leave the password empty.
    answer("a-b 1");
    EXPECT_THAT(texts(), testing::Contains("Password: ***"));
    pick("Password: ");
    answer("elevenchars");
    EXPECT_THAT(texts(), testing::Contains("Password: "));
}

TEST_F(GameListTest, AListedPasswordIsCheckedHereAndAHiddenOneByTheRelay) {
    // The first game lists its password, so a wrong guess stops before a session exists. The
    // second says only that there is one, so the same guess goes on to a joiner's session.
    service.games = "told,se-cret,127.0.0.1,1,hidden,PASSWORDSET,127.0.0.1,2,|";
    enter_lobby();
    ASSERT_TRUE(step_until_shown("told"));
    pick("told");
    EXPECT_TRUE(shows("Enter password for told"));
    answer("guess");
    dismiss("Wrong password!");
    EXPECT_FALSE(exists<Session>());
    EXPECT_THAT(texts(), testing::Contains("Password: ")) << "the guess is not our own game's password";

    pick("hidden");
    answer("guess");
    EXPECT_TRUE(is_joiner());
}

TEST_F(GameListTest, ATakenPortIsReportedOnceAndTheListStays) {
    enter_lobby();
    // The socket must stay open for the whole test, or hosting would find the port free.
    const Socket squatter = network().listen(net_settings().tcp_port, 1);
    pick("LAN ");
    pick("HOST");
    step(30);
    dismiss("Cannot create server");
    step(30);
    EXPECT_FALSE(dialog_open());
    EXPECT_TRUE(shows("Select server"));
}

TEST_F(GameListTest, TheBackgroundSearchReportsEachOpenGameOnce) {
    // Waits for one more request after changing the list, then gives the reply 20 steps to raise
    // the banner. A false result also means that an earlier banner has gone.
    const auto raised_by = [&](std::string games) {
        service.games = std::move(games);
        const std::size_t polls = service.asked.size();
        step_until([&] { return service.asked.size() > polls; });
        step(20);
        return shows(banner);
    };
    go_online();
    start_game_search();
    EXPECT_FALSE(raised_by("locked,PASSWORDSET,h,1,|"));
    EXPECT_TRUE(raised_by("open,0,h,1,|"));
    // A name that differs only by a dash is no news. The empty list that follows makes the search
    // forget "open", so its return is reported again.
    EXPECT_FALSE(raised_by("open,0,h,1,o-pen,0,h,2,|"));
    EXPECT_FALSE(raised_by("-1"));
    ASSERT_TRUE(raised_by("open,0,h,1,|"));

    pick(banner);
    ASSERT_TRUE(shows("Would you like to go to the multiplayer lobby?"));
    click(view().centre() + Vec2{-60, 45});
    step(2);
    EXPECT_TRUE(exists<obj_mp_lobby>());
    EXPECT_FALSE(shows(banner));
}

TEST_F(GameListTest, ASearchThatWasSwitchedOffStaysOff) {
    // Has to be stored before the search starts, which is when the setting must take effect.
    store("settings", "ags", 0);
    go_online();
    start_game_search();
    step(400);
    EXPECT_THAT(service.asked, ElementsAre());
}

}  // namespace
}  // namespace vyx
