/*
 * Turns numbers into text and back, handles UTF-8 by whole characters, and splits, replaces and
 * base64-codes text. Counting and cutting repeat take_character, which moves the caller's view
 * past what it has read. parse_int builds on parse_real, which trims first. Results that are views
 * point into the caller's text, which must outlive them.
 */
#include "engine/text/text.hpp"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/core.h>

namespace vyx {
namespace {

constexpr std::string_view blanks = " \t\r\n";
constexpr std::string_view base64_alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char32_t replacement_character = 0xfffd;
constexpr int letters = 26;

bool continues_character(char byte) {
    return (byte & 0xc0) == 0x80;
}

// Working byte by byte leaves UTF-8 intact, because no byte of a character beyond ASCII falls in
// either letter range.
std::string shift_letters(std::string_view text, char from_first, char to_first) {
    std::string result(text);
    for (char& c : result) {
        if (c >= from_first && c < from_first + letters) c = static_cast<char>(c - from_first + to_first);
    }
    return result;
}

}  // namespace

std::string to_text(double value) {
    const double whole = std::nearbyint(value) + 0.0;  // Adding zero turns -0 into 0.
    // The tolerance hides rounding noise: 2.9999999999 shows as 3, but 2.999 is too far off and
    // shows as 3.00.
    return std::abs(value - whole) < 1e-9 ? fmt::format("{:.0f}", whole) : fmt::format("{:.2f}", value);
}

std::optional<double> parse_real(std::string_view text) {
    text = trimmed(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing text, as in 12px, makes end stop short. from_chars also accepts inf and nan, hence
    // the last test.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return {};
    return value;
}

std::optional<int> parse_int(std::string_view text) {
    const auto value = parse_real(text);
    // The range is tested before the cast, which is undefined for a double beyond an int.
    if (!value || *value != std::floor(*value) || std::abs(*value) > std::numeric_limits<int>::max())
        return {};
    return static_cast<int>(*value);
}

char32_t take_character(std::string_view& text) {
    const auto lead = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length in bytes: none for ASCII, two to four for longer
    // characters. A single one marks a continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacement_character;

    // Keeps the lead byte's own bits. For the bytes c3 a9 the mask 1f leaves 3, and 3 << 6 | 29
    // gives e9, all in hexadecimal.
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is left in place, to be read as the start of the next
        // character.
        if (text.empty() || !continues_character(text.front())) return replacement_character;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

int character_count(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) take_character(text);
    return count;
}

std::string_view first_characters(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) take_character(rest);
    return text.substr(0, text.size() - rest.size());
}

void drop_last_character(std::string& text) {
    // An empty text gives a count of -1, for which first_characters returns nothing, so it stays
    // empty.
    text.resize(first_characters(text, character_count(text) - 1).size());
}

std::string upper_case(std::string_view text) {
    return shift_letters(text, 'a', 'A');
}
std::string lower_case(std::string_view text) {
    return shift_letters(text, 'A', 'a');
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 for ever, so it replaces nothing. Inserted text is not
    // searched again.
    for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (auto at = text.find(separator); at != text.npos; at = text.find(separator)) {
        fields.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    fields.push_back(text);
    return fields;
}

std::vector<std::string_view> split_lines(std::string_view text) {
    auto lines = split(text, '\n');
    // split returns at least one field, so back() is valid even for an empty text, which ends up
    // with no lines.
    if (lines.back().empty()) lines.pop_back();
    for (auto& line : lines) {
        if (line.ends_with('\r')) line.remove_suffix(1);
    }
    return lines;
}

std::string encode_base64(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int held = 0;
    for (const char byte : bytes) {
        bits = bits << 8 | static_cast<std::uint8_t>(byte);
        for (held += 8; held >= 6; held -= 6) text += base64_alphabet[bits >> (held - 6) & 63];
    }
    // The 2 or 4 bits left over are filled up with zeros: the single byte M gives T, then Q, and
    // is padded to TQ==.
    if (held > 0) text += base64_alphabet[bits << (6 - held) & 63];
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::optional<std::string> decode_base64(std::string_view text) {
    std::string bytes;
    std::uint32_t bits = 0;
    int held = 0;
    bool padded = false;
    for (const char c : text) {
        if (blanks.find(c) != blanks.npos) continue;
        padded |= c == '=';
        if (c == '=') continue;
        const auto digit = base64_alphabet.find(c);
        if (padded || digit == base64_alphabet.npos) return {};
        bits = bits << 6 | static_cast<std::uint32_t>(digit);
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes += static_cast<char>(bits >> held & 255);
        }
    }
    // Six bits left mean a lone last digit, too few for a byte. Two or four are filler and are
    // dropped, so TQ and TQ== both give M.
    if (held == 6) return {};
    return bytes;
}

}  // namespace vyx
