/*
 * Pins down the text form of a map, both as written and as read back. Packed runs of block codes
 * come first in base64, then [END], then one keyed base64 line for each setting, decoration and
 * object. Reading has to give back the same cells, and to drop or limit what is out of range
 * without losing the rest.
 */
#include "editor_test.hpp"

namespace vyx {
namespace {

using testing::ElementsAre;

std::string entry(std::string_view key, std::string_view text) {
    return fmt::format("\n{}={}", key, encode_base64(text));
}

// A run is its count, then its code with the first digit turned into a letter, which marks where
// the count ends: 3*10 becomes 3a0 and 6*102 becomes 6a02. Code 0 is written as ! and 101 as A.
TEST(MapFile, PacksEachKindOfCode) {
    const std::string_view plain = "7*0,1*1,2*9,3*10,4*11,5*101,6*102,7*120";
    const std::string_view packed = "7!,1a,2i,3a0,4a1,5A,6a02,7a20";
    EXPECT_EQ(scr_editor_pack_map(plain, Packing::pack), packed);
    EXPECT_EQ(scr_editor_pack_map(packed, Packing::unpack), plain);
}

TEST(MapFile, HasItsFixedLayout) {
    MapFile map{.themes = MapThemes{2, 5}, .description = "Hi", .project_name = "Den"};
    map.blocks.codes[0] = 101;
    map.decorations = {{{6, 67}, {8, 16}}};
    map.objects = {{{1, 3}, {400, -8}, 2, 7}};
    // The runs add up to 1 + 1 + 7199 = 7201 for 7200 cells: an empty entry comes before the first
    // cell, so codes[0] is the second entry.
    EXPECT_EQ(serialise_map(map), encode_base64("1!,1A,7199!") + "\n[END]" + entry("S1", "2|5|") +
                                      entry("S2", "Hi") + entry("S3", "Den") + entry("D0", "6|67|8|16|") +
                                      entry("O0", "1|3|400|-8|2|7|"));
    EXPECT_EQ(serialise_map({}), encode_base64("7201!") + "\n[END]");
}

TEST(MapFile, ComesBackCellForCell) {
    MapFile map = playable_map();
    for (int index = 0; int& code : map.blocks.codes) {
        // The first 3000 cells change code at each step, and the later ones every 50 cells, so
        // both short and long runs are packed. Cell 1 gives 7, and cell 3000 gives 60 * 7 % 32 =
        // 4.
        const int set = (index < 3000 ? index : index / 50) * 7 % 32;
        code = set > ground_set_count ? set - ground_set_count + wall_code_offset : set;
        ++index;
    }
    const std::string text = serialise_map(map);
    EXPECT_GT(split_lines(text).size(), 30U);
    for (const std::string& stored : {text, replace_all(text, "\n", "\r\n")}) {
        const MapFile read = parse_map(stored);
        EXPECT_EQ(read.blocks.codes, map.blocks.codes);
        EXPECT_EQ(serialise_map(read), text);
    }
}

TEST(MapFile, LeavesOutWhatIsOutOfRange) {
    const MapFile map =
        parse_map(encode_base64("2*3,-5*1,x*y,1*99,1*121,2000000000*2,9*4") + "\nnot base64!\n[END]" +
                  entry("S1", "9|-1|") + entry("S2", std::string(300, 'x')) + entry("S3", "../up") +
                  entry("D0", "1|34|8|8|") + entry("D1", "8|0|8|8|") + entry("D2", "1|0|0|8|") +
                  entry("D3", "7|2|8|1e99") + entry("D5", "1|0|8|8|") + entry("O0", "1|4|8|8|0|1|") +
                  entry("O1", "0|-1|8|8") + entry("O2", "3|9|8|16"));
    // The first 3 fills the entry before the first cell. The runs of -5 and x are skipped, 99 and
    // 121 become 0, and the huge run of 2 stops at the last cell, with no room left for the 4.
    EXPECT_THAT(std::span(map.blocks.codes).first(4), ElementsAre(3, 0, 0, 2));
    EXPECT_EQ(map.blocks.codes.size(), 7200U);
    EXPECT_EQ(map.blocks.codes.back(), 2);
    EXPECT_EQ(map.themes, MapThemes{});
    EXPECT_EQ(map.description->size(), 100U);
    EXPECT_FALSE(map.project_name);
    // D3 moves from category 7 to 6, and its 1e99 is cut to 1000000. D5 would be valid, but D4 is
    // missing and the reading stops at the gap.
    EXPECT_THAT(map.decorations, ElementsAre(DecorationEntry{{6, 2}, {8, 1000000}}));
    EXPECT_THAT(map.objects, ElementsAre(ObjectEntry{{3, 9}, {8, 16}}));
}

TEST_F(EditorTest, EveryDecorationHasAFrame) {
    for (int category = 1; const PieceCategory& listed : decoration_categories)
        EXPECT_EQ(frame_count(decoration_picture({category++, 0}).sprite), listed.items);
}

}  // namespace
}  // namespace vyx
