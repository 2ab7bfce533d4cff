/*
 * Plays the web server against the game: the cases let it send requests, hand back canned replies
 * with answer() and then look at the drawn text and the stored values. A bar in a reply marks
 * where its useful part ends, and the first case pins how replies are cut and split. Status 0
 * stands for a lost connection. A request must have been made before it can be answered.
 */
#include "game/core/ini_store.hpp"
#include "game/core/profile.hpp"
#include "game/online/cloud_console.hpp"
#include "game/online/highscores.hpp"
#include "game/online/online_test.hpp"
#include "game/online/redeem_codes.hpp"
#include "game/online/version_check.hpp"

namespace vyx {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

using Services = OnlineTest;

TEST_F(Services, RepliesAreCutAndSplit) {
    finish_startup();
    // The cut falls before the first bar, except that a bar in first place does not count. Without
    // a bar to cut at, the last character goes, so "abcdef" gives "abcde". Too short a reply
    // becomes the word NULL even with a bar in it, and 600 characters shrink to 499.
    const std::vector<std::pair<std::string, std::string>> cuts{
        {"abc|de", "abc"},
        {"a|b|cd", "a"},
        {"abcdef", "abcde"},
        {"abc|", "NULL"},
        {"-1", "NULL"},
        {"|abcdef", "|abcde"},
        {std::string(600, 'x'), std::string(499, 'x')}};
    for (const auto& [reply, cut] : cuts) EXPECT_EQ(scr_cloud_encrypt(reply), cut);
    // Text behind the last comma is dropped, so "c" is lost, while the empty piece in the middle
    // is kept.
    EXPECT_THAT(scr_cloud_open("a,,b,c"), ElementsAre("a", "", "b"));
    EXPECT_THAT(scr_cloud_open(""), ElementsAre());
}

TEST_F(Services, TheNewsDecidesWhetherTheGameIsOnline) {
    struct Case {
        std::string body;
        int status;
        std::string_view shown;
        bool online;
    };
    // Ten characters before the bar are too few and eleven are enough. The hotel page is long
    // enough but has no bar, and it gets a message of its own.
    for (const Case& c : {Case{"elevenchars|", 200, "VYX-Revenax 1.4.01#elevenchars", true},
                          Case{"0123456789|", 200, "Unable to connect to#the server..", false},
                          Case{"", 0, "Unable to connect to#the server..", false},
                          Case{"<html>Hotel wifi</html>", 200, "Server offline. . .", false}}) {
        enter_main_menu(c.body, c.status);
        EXPECT_TRUE(shows(c.shown)) << c.body;
        EXPECT_EQ(global().network_on, c.online) << c.body;
    }
}

TEST_F(Services, OnlyAPositiveWholeNumberIsPaidAndItIsStoredAtOnce) {
    enter_main_menu();
    const auto redeem = [&](std::string reply, int status = 200) {
        go_to(room_settings);
        create<obj_redeem_codes>();
        enter(*this, "a b");
        // The room is left before the reply comes, so the request has to outlive the room that
        // sent it.
        go_to(room_help);
        EXPECT_THAT(answer("redeem", std::move(reply), status).url,
                    EndsWith("inputCode=a%20b&inputUser=stranger"));
    };
    // 99999999999 does not fit a 32-bit int. The empty reply came with status 200, so it counts as
    // a bad code; the one with status 0 below is a lost connection.
    for (const char* reply : {"-1|", "-1", "0|", "-5|", "2.5|", "oops|", "99999999999|", ""}) {
        redeem(reply);
        EXPECT_TRUE(shows("Invalid redeem code!")) << reply;
    }
    redeem("", 0);
    EXPECT_TRUE(shows("Unable to connect to the server.."));
    set_cloud_status(CloudStatus::uploaded);
    redeem("7|");
    EXPECT_TRUE(shows("You got 7 VYX-Points!"));
    EXPECT_EQ(cloud_status(), CloudStatus::changed);
    EXPECT_EQ(scr_ini_read_int("rank", "points"), 7);
    EXPECT_EQ(scr_secure_load_profile()->vyx_points, 7);
}

TEST_F(Services, TheVersionIsCheckedOnceARunAndItsNewsWaitsForTheQuestionBefore) {
    // Parts are compared as numbers, so 1.10.0 beats 1.4.0. Missing parts count as zero, and 9.x
    // is no version.
    for (const char* newer : {"1.4.1", "1.5", "1.10.0", "2"})
        EXPECT_TRUE(is_newer_version(newer, "1.4.0")) << newer;
    for (const char* not_newer : {"1.4", "1.4.0.0", "1.3.99", "9.x", ""})
        EXPECT_FALSE(is_newer_version(not_newer, "1.4.0")) << not_newer;

    store("cloud_test", "ask_to_register", 1);
    enter_main_menu();
    ASSERT_TRUE(step_until([&] { return shows("haven't registered this device"); }));
    // The reply to some other request must not be taken for version news, even if it looks like
    // it.
    service_get("other");
    answer("other", "9.9.9,No|");
    answer("request=get-score&db_table=vyx_version", "1.5,More zombies|");
    EXPECT_TRUE(shows("haven't registered this device"));
    answer_dialog(*this, Reply::no);
    EXPECT_TRUE(
        shows("New update available! (1.5)#It is highly recommended to update your VYX!#More zombies"));

    answer_dialog(*this, Reply::ok);
    enter_main_menu();
    step(10);
    EXPECT_EQ(count("scoredb"), 1);
    EXPECT_FALSE(dialog_open());
}

TEST_F(Services, AScoreIsSentAtOnceAndARefusalEmptiesTheTable) {
    enter_main_menu();
    start(map_city, GameMode::challenge);
    // 1000 points plus twice the 25 money make the 1050 in the address.
    global().points = 1000;
    set_money(25);
    scr_highscore_send();
    EXPECT_THAT(requests.back().url, EndsWith("highscores_send.php?name=stranger&score=1050&map=hs_map2"));

    answer("highscores_load.php?map=hs_map2", "Ann,2000*stranger,1050*|");
    EXPECT_TRUE(shows("Ann#stranger########"));
    EXPECT_TRUE(shows("2000#1050##0#0#0#0#0#0#0"));

    find<obj_highscores>()->load_in(1);
    // The refusal has to clear Ann's row without showing NULL, the word so short a reply is cut
    // to.
    answer("highscores_load", "-1");
    EXPECT_TRUE(shows("- - 10 - -"));
    EXPECT_FALSE(shows("Ann#") || shows("NULL"));
    EXPECT_EQ(count("highscores_send"), 1);
}

TEST_F(Services, TheTableKeepsAskingAndClosesOnATapButNotADrag) {
    enter_main_menu();
    go_to(room_select_map);
    step(10);
    show_highscores(2);
    answer("map=hs_map3", "", 0);
    EXPECT_TRUE(shows("fetching highscores. . ."));
    // A second answer is possible only because the failed request was sent again.
    answer("map=hs_map3", "Ann,10|");

    // Six pixels between press and release make it a drag, which leaves the table open.
    move_mouse({320, 180});
    set_button(MouseButton::left, true);
    step(1);
    move_mouse({326, 180});
    set_button(MouseButton::left, false);
    step(1);
    EXPECT_TRUE(exists<obj_highscores>());
    click(Vec2{320, 180});
    step(60);
    EXPECT_FALSE(exists<obj_highscores>());
    EXPECT_TRUE(in_room(room_select_map));
}

TEST_F(Services, TheConsoleKeepsItsIdApartFromThePassword) {
    go_to(room_help);
    scr_save_password("secret");
    // The old id equals the password here, so the check below that nothing sent contains "secret"
    // covers both.
    global().player_id = "secret";
    create<obj_cloud>().scr_cloud_check_last_id();
    answer("last_id", "4711|");
    tap(key_for('G'));
    answer("player_profiles_check.php?player_id=4711", "0||||");
    EXPECT_TRUE(shows("Your ID is now:#4711"));
    EXPECT_EQ(global().player_id, "secret");
    EXPECT_EQ(count("secret"), 0);

    answer_dialog(*this, Reply::ok);
    tap(key_for('0'));
    answer("act=date&pass=secret", "12.50|");
    answer_dialog(*this, Reply::no);
    EXPECT_TRUE(shows("NOLOAD"));

    answer_dialog(*this, Reply::ok);
    tap(key_for('L'));
    answer("act=login&pass=secret", "Ann,3,40|");
    find<obj_cloud>()->show_account();
    step();
    EXPECT_TRUE(shows("NAME= Ann#LEVEL= 3#XP= 40"));
    tap(key_for('S'));
    EXPECT_THAT(answer("act=save", "Saved|").body, EndsWith("&pass=secret"));
    tap(key_for('C'));
    EXPECT_TRUE(in_room(room_login));
}

}  // namespace
}  // namespace vyx
