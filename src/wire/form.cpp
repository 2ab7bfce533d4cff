/*
 * Writes and reads `key=value` text. Encoding escapes each key and value before joining them;
 * decoding splits at the separators first and unescapes afterwards, so an escaped "&" or "=" stays
 * part of its key or value.
 */
#include "wire/form.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

namespace vyx::wire {
namespace {

constexpr std::string_view unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
constexpr std::string_view hex_digits = "0123456789ABCDEF";

/// The byte that the `%XX` at the start of the text stands for.
std::optional<char> escaped_byte(std::string_view text) {
    if (text.size() < 3 || text.front() != '%') return std::nullopt;
    std::uint8_t byte = 0;
    const char* const end = text.data() + 3;
    // Both digits must be consumed: "%4G" stops after the 4 and is no escape. Two hex digits reach
    // 255 at most, so the byte cannot overflow.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

}  // namespace

std::string percent_encode(std::string_view text) {
    std::string result;
    for (const char c : text) {
        // A plain `char` may be negative, which would spoil the digit indexes below.
        const auto byte = static_cast<unsigned char>(c);
        if (unreserved.find(c) != std::string_view::npos) {
            result += c;
        } else {
            result += {'%', hex_digits[byte / 16], hex_digits[byte % 16]};
        }
    }
    return result;
}

std::string percent_decode(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const std::optional<char> byte = escaped_byte(text);
        // Decoded bytes are not looked at again, so "%2B" gives a plus sign and not a space.
        result += byte.value_or(text.front() == '+' ? ' ' : text.front());
        text.remove_prefix(byte ? 3 : 1);
    }
    return result;
}

std::string encode_form(const Form& form) {
    std::string result;
    for (const auto& [key, value] : form) {
        if (!result.empty()) result += '&';
        result.append(percent_encode(key)).append("=").append(percent_encode(value));
    }
    return result;
}

Form decode_form(std::string_view text) {
    Form form;
    while (!text.empty()) {
        const std::string_view pair = text.substr(0, text.find('&'));
        // The last pair has no "&" after it, and removing more than is left would be undefined.
        text.remove_prefix(std::min(pair.size() + 1, text.size()));
        if (pair.empty()) continue;
        // Only the first "=" splits: "b=1=2" gives "b" and "1=2", while a bare "a" gets an empty
        // value.
        const std::string_view key = pair.substr(0, pair.find('='));
        form.emplace_back(percent_decode(key),
                          percent_decode(pair.substr(std::min(key.size() + 1, pair.size()))));
    }
    return form;
}

}  // namespace vyx::wire
