/*
 * Compares names by their letters and digits, and tests whether a name can go into a file name;
 * the map name test narrows the file name test further.
 */
#include "wire/names.hpp"

#include <algorithm>
#include <iterator>

namespace vyx::wire {
namespace {

constexpr std::size_t max_file_name_bytes = 128;

bool is_barred_from_file_names(char c) {
    // Without the cast, bytes above 0x7f would be negative where char is signed, and count as
    // control characters.
    const bool control = static_cast<unsigned char>(c) < ' ' || c == '\x7f';
    return control || std::string_view(R"(/\:*?"<>|)").find(c) != std::string_view::npos;
}

}  // namespace

bool is_letter_or_digit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string reduced(std::string_view text) {
    std::string result;
    std::ranges::copy_if(text, std::back_inserter(result), is_letter_or_digit);
    return result;
}

bool same_name(std::string_view a, std::string_view b) {
    // "Bob 1" equals "Bob-1", as both reduce to "Bob1", but not "bob1": case still counts.
    return a == b || reduced(a) == reduced(b);
}

bool is_safe_file_name(std::string_view name) {
    const bool blank = name.find_first_not_of(' ') == std::string_view::npos;
    // An empty name counts as blank, so front() is never reached without a character.
    return !blank && name.size() <= max_file_name_bytes && name.front() != '.' &&
           std::ranges::none_of(name, is_barred_from_file_names);
}

bool is_map_name(std::string_view name) {
    return is_safe_file_name(name) && name.size() <= max_map_name_length &&
           std::ranges::all_of(name, [](char c) { return c == ' ' || is_letter_or_digit(c); });
}

}  // namespace vyx::wire
