#pragma once

// What every endpoint works with: the request's fields, the checks on them, and the forms of a reply.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "wire/form.hpp"
#include "wire/names.hpp"
#include "wire/web_replies.hpp"

namespace vyx::server {

struct Request {
    bool is_post = false;
    std::string path;
    wire::Form fields;   ///< The query's, then the body's.
    std::string client;  ///< Whom failures are counted against, from `client_key`.

    /// A field's value; empty when it is missing.
    std::string_view operator[](std::string_view key) const;
};

using wire::refusal;
/// Counted in bytes, which never undercounts the game's characters.
inline constexpr std::size_t max_reply_length = wire::longest_answer;

/// The text and the bar that ends it. The game takes a reply that is too short as a refusal, so a short
/// reply gets more bars.
std::string answer(std::string_view text);

/// Whether the text is `min` to `max` characters, each a letter, a digit or one of `extra`.
bool is_word(std::string_view text, std::size_t min, std::size_t max, std::string_view extra = "");

inline bool is_player_name(std::string_view text) {
    return is_word(text, 1, wire::longest_player_name);
}

/// A number from 0 to 999999999 as the game writes one: digits, perhaps with decimals.
std::optional<double> parse_amount(std::string_view text);
std::optional<std::int64_t> parse_whole_amount(std::string_view text);

}  // namespace vyx::server
