/*
 * Cuts lists and settings into pieces with split() and converts their numbers through to_number().
 * The pieces are views into the caller's text, which must outlive them.
 */
#include "bake/pictures/words.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fnmatch.h>

namespace vyx::bake {

constexpr std::string_view spaces = " \t\r\n";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(spaces);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    bool in_braces = false;
    // Runs one step past the end, so that the last piece is added without a separator behind it.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size()) {
            // Split at spaces, `x={a + 1} y=2` gives two pieces, because the spaces within the
            // braces are passed over.
            if (text[i] == '{' || text[i] == '}') in_braces = text[i] == '{';
            if (in_braces || separators.find(text[i]) == text.npos) continue;
        }
        if (const auto piece = trimmed(text.substr(start, i - start)); !piece.empty())
            pieces.push_back(piece);
        start = i + 1;
    }
    return pieces;
}

std::optional<double> to_number(std::string_view text) {
    // from_chars refuses a leading plus. It also stops at the first character that does not fit,
    // so `12px` ends early and counts as no number.
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return {};
    return value;
}

double number_at(std::string_view text, const Place& place) {
    if (const auto number = to_number(text)) return *number;
    throw SourceError(place, "`{}` is not a number", text);
}

bool in_ranges(std::string_view ranges, int frame, const Place& place) {
    return std::ranges::any_of(split(ranges, ","), [&](std::string_view range) {
        const auto dash = range.find('-');
        if (dash == range.npos) return frame == number_at(range, place);
        // A range that ends in a dash is open: `9-` holds frame 9 and all after it.
        return frame >= number_at(range.substr(0, dash), place) &&
               (range.ends_with('-') || frame <= number_at(range.substr(dash + 1), place));
    });
}

bool matches(const std::string& pattern, const std::string& name) {
    // Without flags, `*` also matches slashes.
    return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

std::vector<Setting> read_settings(std::string_view text, const Place& place) {
    std::vector<Setting> settings;
    for (const std::string_view word : split(text, spaces)) {
        // The first equals sign divides, so `on={n==1}` gives the key `on` and the value `{n==1}`.
        const auto equals = word.find('=');
        if (equals == word.npos || equals == 0 || equals + 1 == word.size()) {
            throw SourceError(place, "expected key=value, found `{}`", word);
        }
        settings.push_back({std::string(word.substr(0, equals)), std::string(word.substr(equals + 1))});
    }
    return settings;
}

}  // namespace vyx::bake
