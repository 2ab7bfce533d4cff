/*
 * Turns raw field text into checked values, and reply text into the padded form that goes back. A
 * missing field reads as empty text, which both number parsers refuse, so their callers need no
 * separate test for absence. `parse_whole_amount` builds on `parse_amount` and shares its limits.
 */
#include "server/web/request.hpp"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "wire/names.hpp"

namespace vyx::server {
namespace {

constexpr double most_amount = 999'999'999;
/// Room for the digits of the largest amount and a few decimals.
constexpr std::size_t longest_amount_text = 20;

}  // namespace

std::string_view Request::operator[](std::string_view key) const {
    // The first of several fields with the same name wins.
    const auto found = std::ranges::find_if(fields, [key](const auto& field) { return field.first == key; });
    return found == fields.end() ? "" : std::string_view(found->second);
}

std::string answer(std::string_view text) {
    return fmt::format("{:|<{}}|", text, wire::shortest_answer - 1);
}

bool is_word(std::string_view text, std::size_t min, std::size_t max, std::string_view extra) {
    const auto allowed = [extra](char c) {
        return wire::is_letter_or_digit(c) || extra.find(c) != extra.npos;
    };
    return text.size() >= min && text.size() <= max && std::ranges::all_of(text, allowed);
}

std::optional<double> parse_amount(std::string_view text) {
    if (text.size() > longest_amount_text || text.find_first_not_of("0123456789.") != text.npos)
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `1.2.3` passes the character check, but the parse ends at the second dot, so it is refused.
    if (error != std::errc{} || end != text.data() + text.size() || value > most_amount) return std::nullopt;
    return value;
}

std::optional<std::int64_t> parse_whole_amount(std::string_view text) {
    const std::optional<double> value = parse_amount(text);
    // Even `5.` is refused here, though `parse_amount` takes it as 5.
    if (!value || text.find('.') != text.npos) return std::nullopt;
    return static_cast<std::int64_t>(*value);
}

}  // namespace vyx::server
