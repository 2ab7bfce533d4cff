/*
 * Tests the player's profile from first start to reset: what is stored, what is read back, and how
 * damaged or edited files are treated. Most tests put values or files in place, start the game,
 * and look at the globals, the store or the files afterwards. Because options and files are read
 * at start-up, changes made behind the game's back go between `quit` or `restart` and the next
 * start. A separate guard file repeats a few rank values under a salt, and several tests depend on
 * how it and the main store correct each other.
 */
#include "game/core/profile.hpp"

#include "game/core/awards.hpp"
#include "game/core/core_test.hpp"
#include "game/core/guard.hpp"
#include "game/core/ini_store.hpp"
#include "game/core/rank.hpp"
#include "game/core/unlocks.hpp"
#include "game/progression/points_popup.hpp"

namespace vyx {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class ProfileTest : public CoreTest {
protected:
    /// A profile whose salt is "0abcd" and "1ä&gh".
    void give_known_salt() { store("rank", "current_player", encode_base64("0abcd1ä&gh")); }
};

TEST_F(ProfileTest, AFirstStartWritesWhatASecondReadsBack) {
    finish_startup();
    EXPECT_THAT(profile_store().keys("rank"),
                ElementsAre("XP", "current_player", "hits", "level", "name", "shots"));
    // The amount is drawn at random from these four, so no single value can be expected.
    EXPECT_THAT(scr_ini_read_int("todo", "todo_amount"), testing::AnyOf(20, 30, 50, 70));
    EXPECT_THAT(file("stranger.vyxpro").value(),
                HasSubstr(scr_ini_read_string("cloud_test", "profile", "?")));
    EXPECT_EQ(window().caption, "VYX-Revenax");
    EXPECT_TRUE(window().full_screen);
    const std::string salt = scr_pepper();
    // The length is counted in characters because the salt may hold some that take more than one
    // byte.
    EXPECT_TRUE(salt.starts_with('0') && character_count(salt) >= 11 && character_count(salt) <= 21) << salt;
    const auto saved = file("data.dat");

    restart();
    EXPECT_THAT(game().device.traces, Contains("____________SECURE SAVE PROFILE"));
    EXPECT_EQ(values_to_guard(), (GuardedValues{0, 2, 1}));
    // A second start must change nothing in the store, or the profile would drift a little each
    // time the game is opened.
    EXPECT_EQ(file("data.dat"), saved);
}

TEST_F(ProfileTest, APhoneGetsSmallViews) {
    options.system = SystemType::android;
    finish_startup();
    EXPECT_EQ(global().platform, Platform::touch);
    EXPECT_EQ(window().width, 480);
    start_arena();
    EXPECT_EQ(view().width, 480);
    EXPECT_EQ(view().height, 320);
    EXPECT_EQ(room().width, Arena::width);
}

TEST_F(ProfileTest, TheGuardUndoesEditsUnlessItIsGone) {
    give_known_salt();
    finish_startup();
    scr_secure_save_profile({1500, 37, 4});
    // The guard is the salt's first half, the points, &, the second value, the salt's second half,
    // &, the level and |. The piece "371ä&gh" is therefore 37 followed by "1ä&gh". As this salt
    // contains a digit and an &, the text cannot be split at separators or digits alone; the known
    // halves have to be matched.
    EXPECT_EQ(decode_base64(file("player_profile.sdat").value()), "0abcd1500&371ä&gh&4|");
    // This edits the store but not the guard. At the next start the guard wins and the points
    // return to 1500.
    store("rank", "points", 9999);
    restart();
    EXPECT_EQ(values_to_guard(), (GuardedValues{1500, 37, 4}));
    EXPECT_EQ(scr_ini_read_int("rank", "points"), 1500);
    EXPECT_EQ(scr_ini_read_int("rank", "level"), 4);

    store("rank", "points", 9999);
    // With the guard gone there is nothing to compare with, so the edited value is accepted as it
    // stands.
    files().discard("player_profile.sdat");
    restart();
    EXPECT_EQ(global().vyx_points(), 9999);
}

// The damaged guards are empty, not base64, without the closing |, without the second value, with
// "inf" for a number, with another salt, or with separators alone. None may be used in part: the 7
// points from the store show that the whole guard was passed over.
TEST_F(ProfileTest, ADamagedGuardCountsAsMissing) {
    give_known_salt();
    store("rank", "points", 7);
    for (const std::string& guard :
         {std::string(), std::string("\xff not base64"), encode_base64("0abcd5&61ä&gh&3"),
          encode_base64("0abcd5&1ä&gh&3|"), encode_base64("0abcdinf&61ä&gh&3|"),
          encode_base64("0other5&6salt&3|"), encode_base64("&|")}) {
        quit();
        write_file("player_profile.sdat", guard);
        finish_startup();
        EXPECT_EQ(scr_secure_load_profile(), (GuardedValues{7, 1, 1})) << guard;
    }
}

TEST_F(ProfileTest, ADamagedStoreStillStarts) {
    finish_startup();
    const std::string whole = file("data.dat").value();
    // The last text starts with a null byte, so its length is passed along; without it the string
    // would end before its first character.
    for (const std::string& damaged :
         {std::string(), whole.substr(0, whole.size() / 2), whole.substr(0, whole.size() - 90),
          std::string("\0\xff[[=\n=\n[rank]\ncurrent_player=%", 30)}) {
        quit();
        write_file("data.dat", damaged);
        finish_startup();
        EXPECT_TRUE(in_room(room_main_menu));
        EXPECT_EQ(global().rank_level(), 1);
    }
}

// Values out of range are handled in two ways. Some move to the nearest bound, as the gain from 7
// to 1 and the phones from 9 to 3, while others fall back to a default, as perk 99 to none and
// hair 5000 to 0.
TEST_F(ProfileTest, StoredNumbersAreKeptInRange) {
    store("rank", "selected_perk", 99);
    store("rank", "points", 1e300);
    store("challenges", "2", -1);
    store("clothing", "hair", 5000);
    store("phones", "total", 9);
    store("settings", "bots", 4);
    store("settings", "sfx_gain", 7);
    finish_startup();
    EXPECT_EQ(global().perk_selected, Perk::none);
    EXPECT_EQ(global().cha[2], 0);
    EXPECT_EQ(global().clothing_hair, 0);
    EXPECT_EQ(global().found_bots, 3);
    EXPECT_EQ(global().botti, 0);
    EXPECT_EQ(global().sfx_gain, 1);
    // Adding to points that already stand at their limit must not overflow into a negative number.
    award_vyx_points(1);
    EXPECT_GT(global().vyx_points(), 0);
}

// The parts are limited when they are loaded, and counting goes on from there. In the first row
// 2147483647 seconds become 59, so 5:59:59 turns into 6:0:0 a second later. Negative parts become
// 0. Hours are loaded as at most `most_hours`, and the clock may then count past that.
TEST_F(ProfileTest, AnEditedPlayClockCountsOnFromWithinItsBounds) {
    const auto shown = [](const PlayTime& time) {
        return fmt::format("{}:{}:{}", time.hour, time.minute, time.second);
    };
    for (const auto& [hour, minute, second, a_second_later] :
         {std::tuple{"5", "59", "2147483647", std::string("6:0:0")},
          {"0", "1e300", "59", "1:0:0"},
          {"-3", "-1", "-2147483648", "0:0:1"},
          {"2147483647", "59", "59", std::to_string(PlayTime::most_hours + 1) + ":0:0"}}) {
        quit();
        store("time", "hour", hour);
        store("time", "minute", minute);
        store("time", "second", second);
        finish_startup();
        const std::string loaded = shown(global().time);
        start_arena();
        // The clock moves once a second, so the test waits for the first change instead of
        // assuming a number of frames.
        ASSERT_TRUE(step_until([&] { return shown(global().time) != loaded; }, 60));
        EXPECT_EQ(shown(global().time), a_second_later) << hour << ':' << minute << ':' << second;
    }
}

// The stored second perk is ignored until the bonus is owned, but it is not lost: after the grant
// and a restart the 3 takes effect.
TEST_F(ProfileTest, TheSecondPerkNeedsItsBonus) {
    store("rank", "SP2", 3);
    store("content", "FF0", "10");
    finish_startup();
    EXPECT_EQ(global().perk_selected2, Perk::none);
    grant_overkill(Overkill::double_the_fun);
    // Granting sets the fifth digit, fills the gap with zeros and keeps the 1 that was there, so
    // "10" becomes "100010".
    EXPECT_EQ(scr_ini_read_string("content", "FF0"), "100010");
    restart();
    EXPECT_EQ(global().perk_selected2, Perk::grenade_juggernaut);
    EXPECT_EQ(xp_for_next_rank(), 125);
}

TEST_F(ProfileTest, ATrophyPaysOnceAndItsPointsSurvive) {
    start_arena();
    award_trophy(Trophy::massacre);
    award_trophy(Trophy::massacre);
    EXPECT_EQ(count_of<obj_vyx_points_ingame>(), 1);
    // The trophy paid 10 points, once. Spending 11 is refused without taking anything, and
    // spending 3 leaves the 7 found after the restart.
    EXPECT_FALSE(spend_vyx_points(11));
    EXPECT_TRUE(spend_vyx_points(3));

    restart();
    EXPECT_EQ(global().vyx_points(), 7);
    EXPECT_TRUE(owns_trophy(Trophy::massacre));
    EXPECT_TRUE(steam().has_achievement("Get Your Hands Dirty!"));
    EXPECT_FALSE(steam().has_achievement("Medic!"));
}

// An easy game adds XP below rank 10 and none from there on: 40 becomes 42 at rank 9 and stays 40
// at rank 10. A normal game still pays at rank 10.
TEST_F(ProfileTest, EasyGamesTeachOnlyBeginners) {
    finish_startup();
    for (const auto& [difficulty, rank, xp] :
         {std::tuple{Difficulty::easy, 9, 42}, {Difficulty::easy, 10, 40}, {Difficulty::normal, 10, 42}}) {
        global().difficulty = difficulty;
        set_rank(rank);
        set_xp(40);
        // The stored XP is what gets checked, so the 40 must be written first; otherwise the case
        // that earns nothing would compare with the row before it.
        store_rank();
        scr_get_xp(2);
        EXPECT_EQ(scr_ini_read_int("rank", "XP"), xp);
    }
}

TEST_F(ProfileTest, AResetKeepsOnlyTheNameAndTheOptions) {
    store("rank", "name", "Kim");
    store("settings", "vsync", 1);
    for (const auto& [section, key] :
         {std::pair{"perks", "11"}, {"trophys", "30"}, {"content", "map5"}, {"wpn_up", "3up1"}})
        store(section, key, 1);
    finish_startup();
    set_stock(Item::spinner, 4);
    EXPECT_EQ(scr_ini_read_int("workbench", "item9"), 4);
    unlock_weapon(Weapon::dom);
    award_vyx_points(50);

    scr_reset_profile();
    // The restart sits in the loop's step, so the first pass looks at the state right after the
    // reset and the second at what a new start reads from the files.
    for (int start = 0; start < 2; ++start, restart()) {
        EXPECT_EQ(global().rank_name, "Kim");
        // A reset leaves one point, unlike a first start, which begins with none.
        EXPECT_EQ(values_to_guard(), (GuardedValues{1, 2, 1}));
        EXPECT_FALSE(global().perk[11] || global().trophy[30] || global().content_m[5] ||
                     weapon_unlocked(Weapon::dom));
        EXPECT_FALSE(use_stock(Item::spinner) || profile_store().has("wpn_up"));
        EXPECT_TRUE(window().vsync);
    }
}

// The name goes into a file name, so names with separators, an empty one and one of 400 characters
// must still give a file that can be written inside the folder.
TEST_F(ProfileTest, NoNameLeadsTheCloudLinkAstray) {
    finish_startup();
    for (const std::string& name : {std::string("../escape"), std::string("/tmp/x"), std::string("a\\b"),
                                    std::string(), std::string(400, 'n')}) {
        global().rank_name = name;
        // The status is unknown for each new name although the one before was just marked as
        // uploaded, so no two of these names share a file.
        EXPECT_EQ(cloud_status(), CloudStatus::unknown);
        set_cloud_status(CloudStatus::uploaded);
        EXPECT_TRUE(files().flush());
        EXPECT_THAT(cloud_link_file(), Not(HasSubstr("/")));
        EXPECT_TRUE(file(cloud_link_file())) << name;
    }
}

// The file may contain neither the password nor its base64 form. "aHVudGVy" encodes the first six
// letters, two whole groups of three, and so would appear in the encoding of anything that begins
// with them.
TEST_F(ProfileTest, ThePasswordIsKeptEncrypted) {
    finish_startup();
    EXPECT_EQ(scr_load_password("none"), "none");
    scr_save_password("hunter22");
    EXPECT_THAT(file("player_info.sdat").value(),
                Not(testing::AnyOf(HasSubstr("hunter22"), HasSubstr("aHVudGVy"))));
    restart();
    EXPECT_EQ(global().player_id, "hunter22");
    EXPECT_THAT(game().device.traces, Not(Contains(HasSubstr("hunter22"))));
    scr_save_password("");
    // A password stored as empty is read back as empty. The argument is returned when there is
    // nothing to read or the file is damaged, as below.
    EXPECT_EQ(scr_load_password("0"), "");
    files().write("player_info.sdat", "damaged");
    EXPECT_EQ(scr_load_password("0"), "0");
}

TEST_F(ProfileTest, OlderCredentialsAreTakenOverOrDropped) {
    give_known_salt();
    // The older form is the base64 of the password between the two halves of the salt, which is
    // why the salt has to be known here, with a line end after it.
    write_file("player_info.sdat", "0abcdaHVudGVyMjI=1ä&gh\r\n");
    write_file("player_info.dat", "old");
    finish_startup();
    EXPECT_EQ(global().player_id, "0");
    EXPECT_FALSE(file("player_info.dat"));
    EXPECT_EQ(scr_load_password("0"), "hunter22");
    EXPECT_THAT(file("player_info.sdat").value(), Not(HasSubstr("aHVudGVy")));
    // The first read found the older form, and the file has since been rewritten. Reading again
    // shows that the new form gives the same password.
    EXPECT_EQ(scr_load_password("0"), "hunter22");
}

}  // namespace
}  // namespace vyx
