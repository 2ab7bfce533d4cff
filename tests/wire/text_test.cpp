/*
 * Pins down which names is_safe_file_name() accepts, and how encode_form() and decode_form() treat
 * reserved characters, raw bytes and malformed input.
 */
#include <gtest/gtest.h>

#include "wire/form.hpp"
#include "wire/names.hpp"

namespace vyx::wire {
namespace {

TEST(Names, OnlyHarmlessNamesBecomeFiles) {
    for (const char* name : {"stranger", "New Project", "v1.2 (final)", "Yö", "a..b"}) {
        EXPECT_TRUE(is_safe_file_name(name)) << name;
    }
    for (const char* name :
         {"", "  ", ".", "..", "../x", "/etc/passwd", "a/b", "a\\b", "C:x", ".hidden", "a\nb"}) {
        EXPECT_FALSE(is_safe_file_name(name)) << name;
    }
    // The length is given because a plain literal would end at the zero byte and test the harmless
    // "a".
    EXPECT_FALSE(is_safe_file_name(std::string("a\0b", 3)));
    EXPECT_FALSE(is_safe_file_name(std::string(250, 'a')));
}

TEST(Form, EncodesAllButTheUnreservedCharacters) {
    EXPECT_EQ(encode_form({{"name", "a-Z_0.9~"}, {"map", "x &=+/ä"}}),
              "name=a-Z_0.9~&map=x%20%26%3D%2B%2F%C3%A4");
}

TEST(Form, EveryByteRoundTrips) {
    std::string all_bytes;
    for (int byte = 0; byte < 256; ++byte) all_bytes += static_cast<char>(byte);
    const Form form{{"all", all_bytes}, {"empty", ""}};
    EXPECT_EQ(decode_form(encode_form(form)), form);
}

TEST(Form, DecodesSloppyInput) {
    // A "+" is a space, "&&" adds no field, and the first "=" alone splits. Escapes without two
    // hexadecimal digits stay as written.
    EXPECT_EQ(decode_form("a=1+2%2b&&flag&b=x=y&c=%zz%-1%4"),
              (Form{{"a", "1 2+"}, {"flag", ""}, {"b", "x=y"}, {"c", "%zz%-1%4"}}));
}

}  // namespace
}  // namespace vyx::wire
