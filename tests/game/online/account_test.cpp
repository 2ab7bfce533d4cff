/*
 * Checks how a device's profile and its cloud copy are kept in step through logging in,
 * registering, uploading and logging out. A test stores the local state, enters a menu or fills in
 * the login form so that the game sends a request, then answers that request by a part of its
 * address. The steps after an answer give the game time to act on it, so the checks come after
 * them. What matters throughout is which copy wins, and that a failure leaves the local one as it
 * was.
 */
#include "game/core/ini_store.hpp"
#include "game/core/profile.hpp"
#include "game/core/profile_string.hpp"
#include "game/online/login_driver.hpp"
#include "game/online/online_test.hpp"

namespace vyx {
namespace {

using testing::HasSubstr;
using testing::Not;

/// A packed profile of level 12 with 77 VYX-Points, whose every weapon has been used a lot.
std::string cloud_profile(std::string_view kills = "900") {
    // The profile is 488 values, each followed by a comma, the last one too. Index 79 holds the
    // kills, counted from 0. Indexes 104 to 203 hold 123456, which makes the profile long and
    // gives the tests a text to search for.
    std::vector<std::string> values(488, "0");
    values[0] = "12";
    values[1] = "340";
    values[79] = kills;
    values[80] = "77";
    values[2] = "000";
    values[487] = "000000";
    for (int index = 104; index < 204; ++index) values[index] = "123456";
    std::string profile;
    for (const std::string& value : values) profile += value + ',';
    return pack_profile_string(profile);
}

class Account : public OnlineTest {
protected:
    /// Starts up as a device on which Ann has logged in before, and answers her automatic login.
    void return_as_ann(CloudStatus status, const std::string& in_cloud) {
        store("rank", "name", "Ann");
        finish_startup();
        scr_save_password("secret");
        set_cloud_status(status);
        enter_main_menu();
        // The login form was never filled in, so this address shows that the saved name and
        // password were used.
        EXPECT_THAT(answer("act=login", in_cloud + '|').url, testing::EndsWith("&pass=secret&name=Ann"));
        step(3);
    }

    std::string local_profile() { return scr_ini_read_string("cloud_test", "profile"); }
};

TEST_F(Account, ALongProfileLoadsWholeAndKeepsWhatTheCloudDoesNotCarry) {
    store("workbench", "item2", 3);
    store("rank", "kills", 5);
    // At more than 499 characters, a profile cut at that length would fail the comparison with
    // local_profile below.
    ASSERT_GT(cloud_profile().size(), 499u);
    log_in(*this, "Ann", "secret");
    answer("act=login", cloud_profile() + "|ignored");
    step(5);

    EXPECT_TRUE(shows("Logged in succesfully!"));
    EXPECT_EQ(local_profile(), cloud_profile());
    EXPECT_EQ(scr_ini_read_int("workbench", "item2"), 3);
    // 123456 is what the unpacked weapon values look like, so neither the backup nor the device's
    // traces may hold them in that form.
    EXPECT_THAT(file("backup_profile.dat").value(), Not(HasSubstr("123456")));
    EXPECT_EQ(count("act=save"), 0);
    EXPECT_THAT(game().device.traces, testing::Each(Not(HasSubstr("123456"))));

    // The restart has to find the name and points on the device. The cloud then reports 901 kills
    // against 900 here, so the copies differ although nobody has played.
    quit();
    enter_main_menu();
    EXPECT_EQ(global().rank_name, "Ann");
    EXPECT_EQ(global().vyx_points(), 77);
    answer("act=login", cloud_profile("901") + '|');
    step(5);
    EXPECT_EQ(count("act=save"), 0) << "an unplayed copy must not overwrite a newer one";
}

TEST_F(Account, AProfileThatCannotBeLoadedLeavesTheLocalOneWhole) {
    store("rank", "kills", 5);
    // A directory with something in it takes the backup file's place, so no backup can be written.
    // That is why even the third reply, a whole profile, must fail. The first is cut at 300
    // characters and the second has 9x9 for its kills.
    std::filesystem::create_directories(folder.path() / "backup_profile.dat" / "in the way");
    for (const std::string& reply : {cloud_profile().substr(0, 300), cloud_profile("9x9"), cloud_profile()}) {
        log_in(*this, "Ann", "secret");
        scr_ini_write_real("cloud", "registeration_status", 1);
        // Taken after the form is filled in and the status is written, so that any difference
        // found later comes from the reply.
        const auto before = file("data.dat");
        answer("act=login", reply + '|');
        step(5);
        EXPECT_TRUE(shows("Something went wrong loading your profile!")) << reply;
        EXPECT_EQ(file("data.dat"), before);
        EXPECT_EQ(global().kills, 5);
    }
}

TEST_F(Account, AnAccountWithNoUploadGetsTheLocalProfile) {
    store("rank", "kills", 5);
    log_in(*this, "Ann", "secret");
    answer("act=login", "NO_PROFILE|");
    EXPECT_THAT(answer("act=save", "Saved|").body, testing::StartsWith("name=Ann&date=0&profile="));
    EXPECT_TRUE(shows("Logged in succesfully!"));
    EXPECT_EQ(scr_ini_read_string("rank", "name"), "Ann");
    EXPECT_EQ(global().kills, 5);
}

TEST_F(Account, AnUploadCountsOnlyOnceItIsConfirmed) {
    return_as_ann(CloudStatus::changed, cloud_profile());
    // An upload is two requests that both match act=save. The oldest open one is answered first,
    // so the POST gets the given body and the GET gets -1. The status must still be changed before
    // the first answer, since sending alone proves nothing.
    const auto status_after = [&](std::string body, int status) {
        EXPECT_EQ(cloud_status(), CloudStatus::changed);
        answer("act=save", std::move(body), status);
        answer("act=save", "-1");  // The GET that follows.
        return cloud_status();
    };
    // Neither silence (status 0) nor a -1 sent with status 200 confirms an upload. The status
    // stays at changed, and each failed try is followed by a new save.
    EXPECT_EQ(status_after("", 0), CloudStatus::changed);
    scr_cloud_save();
    EXPECT_EQ(status_after("-1", 200), CloudStatus::changed);
    scr_cloud_save();
    // The room changes while the upload is still open, and its confirmation must count all the
    // same.
    go_to(room_settings);
    EXPECT_EQ(status_after("Saved|", 200), CloudStatus::uploaded);

    scr_cloud_save(true);
    EXPECT_EQ(cloud_status(), CloudStatus::changed);
    // The game starts between the upload and its confirmation. What was sent may then be older
    // than the profile on the device, so Saved must not mark it as uploaded.
    start(map_test);
    EXPECT_EQ(status_after("Saved|", 200), CloudStatus::changed) << "a game has begun since";
}

TEST_F(Account, AGamePlayedBeforeTheFirstLoginOfARunIsUploadedWhole) {
    store("rank", "name", "Ann");
    store("rank", "kills", 5);
    finish_startup();
    scr_save_password("secret");
    start(map_test);
    count_kill();
    enter_main_menu();
    answer("act=login", cloud_profile() + '|');

    const std::string body = answer("act=save", "Saved|").body;
    // The body holds name, date and profile in that order, so index 2 is the profile.
    const std::string sent = wire::decode_form(body).at(2).second;
    // Five stored kills and the one just counted make 6. The cloud's 900 would show here if its
    // copy had won over the game played before the login.
    EXPECT_EQ(string_extract(unpack_profile_string(sent), ',', 79), "6");
    EXPECT_EQ(sent, local_profile());
    EXPECT_EQ(cloud_status(), CloudStatus::uploaded);
}

TEST_F(Account, ADifferentCloudProfileIsOfferedAndLoadedOnYes) {
    return_as_ann(CloudStatus::uploaded, cloud_profile());
    ASSERT_TRUE(step_until([&] { return shows("Would you like to load your profile from Cloud?"); }));
    answer_dialog(*this, Reply::yes);
    EXPECT_EQ(global().rank_level(), 12);

    enter_main_menu();
    step(6);
    EXPECT_TRUE(shows("loading. . ."));
    EXPECT_FALSE(shows("Connecting"));
    // The cloud and the device now hold the same profile, so this login has nothing to upload.
    answer("act=login", cloud_profile() + '|');
    step(5);
    EXPECT_EQ(count("act=save"), 0);
}

TEST_F(Account, DecliningKeepsTheLocalProfileAndTheNextVisitUploadsIt) {
    return_as_ann(CloudStatus::uploaded, cloud_profile());
    ASSERT_TRUE(step_until(dialog_open));
    answer_dialog(*this, Reply::no);
    EXPECT_EQ(global().rank_level(), 1);

    // The copies still differ, but after the refusal the next login sends the local profile,
    // percent-encoded as in any form body.
    enter_main_menu();
    answer("act=login", cloud_profile() + '|');
    EXPECT_THAT(answer("act=save", "Saved|").body, HasSubstr(wire::percent_encode(local_profile())));
    EXPECT_TRUE(shows("updating profile. . ."));
}

TEST_F(Account, ASilentServiceIsTriedSixTimes) {
    log_in(*this, "Ann", "secret");
    step(160);
    EXPECT_TRUE(shows("Connecting. . .[1]"));
    // The oldest open request is the first try, so that is the one answered here. Its profile must
    // not log Ann in, as online_status shows further down.
    answer("act=login", cloud_profile() + '|');  // Too late for the first try.
    step(760);
    EXPECT_FALSE(shows("yes, again"));
    // The error must not be there after about 920 steps, but must be there by about 1120, when all
    // six tries have run out.
    step(200);
    EXPECT_TRUE(shows("Connection error (yes, again..)"));
    EXPECT_EQ(count("act=login"), 6);
    EXPECT_FALSE(global().online_status);

    click("OK");
    step(10);
    EXPECT_FALSE(shows("Connection error"));
}

TEST_F(Account, EveryFailureEndsInItsMessage) {
    struct Case {
        bool registering;
        std::string body;
        int status;
        std::string_view message;
    };
    // For a login, -1 with status 200 means that the name or password was refused. Silence, a 502
    // and a page from somebody else share one other message.
    for (const Case& c :
         {Case{false, "-1", 200, "Invalid username or password!"},
          Case{false, "", 0, "Unexpected error#(LB_HTTP1_34)"},
          Case{false, "Bad Gateway", 502, "Unexpected error#(LB_HTTP1_34)"},
          Case{false, "<html>Sign in to the hotel's wifi</html>", 200, "Unexpected error#(LB_HTTP1_34)"},
          Case{true, "name_taken|", 200, "This name is already taken!"},
          Case{true, "", 0, "Connection error"}, Case{true, "gibberish|", 200, "Connection error"}}) {
        c.registering ? sign_up(*this, "Ann", "secret", "secret") : log_in(*this, "Ann", "secret");
        answer("cloud.php", c.body, c.status);
        EXPECT_EQ(find<obj_login>()->status, c.message);
        // The message clears itself within 60 steps, so the next case starts with an empty status.
        step(60);
        EXPECT_EQ(find<obj_login>()->status, "");
    }
    // After all the failures no name has been taken over and no password saved: scr_load_password
    // gives back its argument.
    EXPECT_EQ(global().rank_name, "stranger");
    EXPECT_EQ(scr_load_password("none"), "none");
}

TEST_F(Account, BadEntriesSendNothing) {
    log_in(*this, "elevenchars", "secret");
    EXPECT_TRUE(shows("Invalid username or password!"));
    sign_up(*this, "Ann", "secret", "secrets");
    EXPECT_TRUE(shows("Invalid password!"));
    sign_up(*this, "Ann", "abc", "abc");
    EXPECT_TRUE(shows("Password must be from 4-30 characters!"));
    // A name with a space leaves the field empty, and the password must not be readable on the
    // screen.
    fill_in(*this, 0, "a b", "secret");
    EXPECT_EQ(find<obj_login>()->name, "");
    EXPECT_FALSE(shows("secret"));
    EXPECT_EQ(count("cloud.php"), 0);
}

TEST_F(Account, TheDriversButtonsLogInOnceAndRegisterWhatWasSent) {
    go_to(room_login);
    // One object stands for all the buttons, and its button field decides what the click means. It
    // is looked up anew for each press.
    const auto press = [&](LoginButton button) {
        auto& driver = *find<obj_login_button>();
        driver.button = button;
        click(driver.position());
    };
    press(LoginButton::sign_up);
    step(90);
    EXPECT_TRUE(shows("Invalid username or password!")) << "it waits for OK";
    click("OK");
    step(12);

    press(LoginButton::name);
    enter(*this, "Ann");
    press(LoginButton::password);
    enter(*this, "secret");
    press(LoginButton::log_in);
    // The second press comes while the first login is unanswered, and must not send another.
    press(LoginButton::log_in);
    EXPECT_EQ(count("act=login"), 1);
    answer("act=login", "-1");

    press(LoginButton::sign_up);
    // The password field changes while the registration is under way. The password saved must be
    // the one the service was sent, not the one now in the field.
    press(LoginButton::password);
    enter(*this, "changed");
    answer("act=register&name=Ann&pass=secret", "Registered|");
    EXPECT_EQ(scr_load_password("none"), "secret");

    find<obj_login_button>()->create_user_unchecked();
    EXPECT_EQ(find<obj_login>()->status, "Checking password. . .");
    step(1);
    EXPECT_TRUE(shows("Creating user Ann to Cloud. . ."));
    EXPECT_THAT(answer("act=save", "Saved|").body, testing::StartsWith("name=Ann&"));
}

TEST_F(Account, RegisteringIsOfferedOnce) {
    // The fixture stores 0 here to keep the question out of the other tests, so this one turns it
    // on again.
    store("cloud_test", "ask_to_register", 1);
    enter_main_menu();
    ASSERT_TRUE(step_until([&] { return shows("haven't registered this device"); }));
    answer_dialog(*this, Reply::yes);
    EXPECT_TRUE(in_room(room_login));
    enter_main_menu();
    EXPECT_FALSE(step_until(dialog_open, 120));
}

TEST_F(Account, APadLogsOut) {
    return_as_ann(CloudStatus::changed, cloud_profile());
    use_gamepad();
    go_to(room_login);
    // The 12 steps before each press let the screen settle. The last press here opens the
    // question, and one more confirms it.
    for (const PadButton button : {PadButton::up, PadButton::right, PadButton::a, PadButton::a}) {
        step(12);
        tap(0, button);
    }
    step(12);
    ASSERT_TRUE(shows("Are you sure you want to logout?"));
    tap(0, PadButton::a);
    step(3);
    EXPECT_TRUE(in_room(room_login));
    EXPECT_FALSE(global().online_status);
    EXPECT_EQ(find<obj_login>()->name, "stranger");
    EXPECT_EQ(find<obj_login>()->player_id, "");
}

}  // namespace
}  // namespace vyx
