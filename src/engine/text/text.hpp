#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vyx {

// Texts are UTF-8. Nothing here depends on the locale.

/// A number as the player sees it: without decimals when it is whole, else with two.
std::string to_text(double value);
/// The finite number that the whole text spells, blanks around it apart.
std::optional<double> parse_real(std::string_view text);
/// As `parse_real`, for a whole number that fits an int.
std::optional<int> parse_int(std::string_view text);

/// Takes the first character off a text that is not empty. A malformed byte reads as U+FFFD.
char32_t take_character(std::string_view& text);
int character_count(std::string_view text);
std::string_view first_characters(std::string_view text, int count);
void drop_last_character(std::string& text);

/// Only the letters A to Z change.
std::string upper_case(std::string_view text);
std::string lower_case(std::string_view text);
std::string_view trimmed(std::string_view text);
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty fields: n separators give n + 1 fields.
std::vector<std::string_view> split(std::string_view text, char separator);
/// Lines end in LF or CR LF; the last one needs no ending.
std::vector<std::string_view> split_lines(std::string_view text);

std::string encode_base64(std::string_view bytes);
/// White space is skipped; anything else outside the alphabet gives nothing.
std::optional<std::string> decode_base64(std::string_view text);

}  // namespace vyx
