/*
 * Checks the text form of a profile: 488 values, each followed by a comma, and the shorter packed
 * form of that text. Building reads the values from the profile store, applying writes them into
 * an IniFile, and packing and unpacking convert between the two texts. The tests cover the layout,
 * the way there and back, and the refusal of broken input.
 */
#include "game/core/profile_string.hpp"

#include <fmt/format.h>

#include "game/core/core_test.hpp"
#include "game/core/ini_store.hpp"

namespace vyx {
namespace {

using ProfileStringTest = CoreTest;

/// `count` values, each of them its own position.
std::string numbered_profile(int count) {
    // A count of 3 gives "1,2,3,". The comma after the last value matters, as the reader takes a
    // value without one for cut off.
    std::string profile;
    for (int position = 1; position <= count; ++position) profile += fmt::format("{},", position);
    return profile;
}

// Packed text is compared literally and in both directions, so a packing that merely undoes itself
// is not enough. A change to the scheme would leave existing packed profiles unreadable.
TEST(ProfilePacking, MatchesStoredAccounts) {
    const auto repeated = [](std::string_view text, int times) {
        // Builds a string of `times` placeholders and replaces each of them, so "0," repeated 16
        // times is 32 characters long.
        return replace_all(std::string(times, '#'), "#", text);
    };
    const std::pair<std::string, std::string> cases[] = {
        {"1,2,0,0,0,0,5,", "!Acb"},
        {repeated("0,", 16), "E"},
        {"1,1,1,1,0,1,", "_Z"},
        {"12,437,0,1,", "1A43dZ"},
        {"-1,2.5,", "-!2.b"},
        {repeated("0,", 255), "fTtwcq*"},
        {repeated("1,", 31), "Nh_O!"},
        {"0,1,0,1,0,2,0,3,0,4,0,5,6,8,9,", "zIiJjDGg"},
        {"0,1," + repeated("0,", 32), "X"},
    };
    for (const auto& [plain, packed] : cases) {
        EXPECT_EQ(pack_profile_string(plain), packed);
        EXPECT_EQ(unpack_profile_string(packed), plain);
    }
    // Short packed text can stand for very long plain text. This input yields an empty string
    // instead of being expanded.
    EXPECT_EQ(unpack_profile_string(std::string(100000, 'f')), "");
}

TEST_F(ProfileStringTest, ANewProfileIsAlmostAllZeros) {
    finish_startup();
    // Indices here start at 0 while the positions in the next test start at 1, so `values[1]` is
    // position 2, the XP. Entries 2 and 487 are rows of digits rather than numbers, which is why
    // their zeros have to be kept.
    std::vector<std::string> values(488, "0");
    values[0] = values[86] = values[87] = "1";
    values[1] = "2";
    values[2] = "000";
    values[487] = "000000";
    EXPECT_EQ(build_profile_string(), fmt::format("{},", fmt::join(values, ",")));
}

// In the numbered profile a value equals its position, so a key that reads 81 was filled from the
// 81st value. A value inserted or dropped in the layout shifts all that follow it and shows up
// here.
TEST_F(ProfileStringTest, EachValueHasItsKey) {
    finish_startup();
    IniFile copy;
    ASSERT_TRUE(apply_profile_string(numbered_profile(488), copy));
    const std::tuple<const char*, const char*, int> places[] = {
        {"rank", "XP", 2},
        {"content", "map1", 3},
        {"content", "map4", 0},
        {"content", "map3", 5},
        {"clothing", "pants", 8},
        {"trophys", "49", 58},
        {"challenges", "6", 65},
        {"perks", "1", 66},
        {"time", "second", 79},
        {"rank", "points", 81},
        {"phones", "total", 86},
        {"rank", "hits", 88},
        {"rank", "skill15", 104},
        {"weaponry", "weapon49", 154},
        {"fav_weapon", "weapon0", 155},
        {"accessories", "item24", 229},
        {"workbench", "item4", 230},
        {"workbench", "material9", 254},
        {"clothing", "torso_1", 305},
        {"clothing", "b2_pants", 361},
        {"wpn_up", "0up4", 370},
        {"wpn_up", "29up1", 483},
        {"rank", "SP2", 487},
        {"content", "FF0", 488},
    };
    for (const auto& [section, key, position] : places)
        EXPECT_EQ(copy.whole(section, key, -1), position) << key;
}

TEST_F(ProfileStringTest, AProfileSurvivesTheRoundTrip) {
    const std::tuple<const char*, const char*, const char*> values[] = {
        {"rank", "level", "12"},           {"rank", "points", "340"},
        {"rank", "selected_perk", "4"},    {"content", "map4", "1"},
        {"content", "map2", "1"},          {"content", "FF0", "010010"},
        {"clothing", "pants", "255"},      {"clothing", "hair", "6"},
        {"phones", "map3", "1"},           {"perks", "11", "1"},
        {"challenges", "5", "3"},          {"time", "minute", "59"},
        {"fav_weapon", "weapon9", "1200"}, {"wpn_up", "22up3", "5"},
    };
    // The values have to be stored before start-up, because start-up builds the packed profile
    // that is read back below.
    for (const auto& [section, key, value] : values) store(section, key, value);
    finish_startup();

    IniFile other;
    // These two were in the target beforehand. Applying a profile removes the old skill1 but
    // leaves item2 alone, so it neither clears the whole file nor simply adds to it.
    other.set("workbench", "item2", 3);
    other.set("rank", "skill1", 9);
    ASSERT_TRUE(
        apply_profile_string(unpack_profile_string(scr_ini_read_string("cloud_test", "profile")), other));
    for (const auto& [section, key, value] : values) EXPECT_EQ(other.text(section, key), value) << key;
    EXPECT_EQ(other.text("clothing", "ppants"), "4");
    EXPECT_EQ(other.text("trophys", "0"), "0");
    EXPECT_FALSE(other.has("rank", "skill1"));
    EXPECT_EQ(other.whole("workbench", "item2"), 3);
}

// The refused texts are empty, one value too short, cut inside the 486th value, or have a word or
// an empty value among 488. In all these cases the target must stay as it was, so nothing may be
// written before the whole text has been checked.
TEST_F(ProfileStringTest, OnlyTheTailMayBeMissing) {
    finish_startup();
    IniFile copy;
    copy.set("content", "FF0", "111111");
    const std::string before = copy.serialise();
    for (const std::string& broken :
         {std::string(), numbered_profile(485), numbered_profile(485) + "48",
          numbered_profile(200) + "x," + numbered_profile(287), "," + numbered_profile(487)}) {
        EXPECT_FALSE(apply_profile_string(broken, copy));
        EXPECT_EQ(copy.serialise(), before);
    }
    // With 486 values the last two are missing, which is accepted. FF0 is the 488th, so its old
    // content is removed instead of surviving beside the new profile.
    EXPECT_TRUE(apply_profile_string(numbered_profile(486), copy));
    EXPECT_FALSE(copy.has("content", "FF0"));
}

TEST_F(ProfileStringTest, AValueThatIsNoNumberIsLoggedAndSpoilsNothing) {
    store("content", "FF0", "undefined");
    // Written out as it is, the comma in this value would make two values of it and move all later
    // ones by one place.
    store("rank", "skill2", "1,2");
    finish_startup();
    EXPECT_EQ(ini("bug_tracker.txt").text("15/6/2026", "12:0:0"), "scr_save_profile / line 196 / 2");
    IniFile copy;
    EXPECT_TRUE(apply_profile_string(build_profile_string(), copy));
    EXPECT_EQ(copy.text("content", "FF0"), "00000");
}

}  // namespace
}  // namespace vyx
