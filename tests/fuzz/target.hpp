#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wire/packet.hpp"

namespace vyx::fuzz {

/// One reader of outside input. Defining a Target at namespace scope makes it known to `vyx-fuzz`.
struct Target {
    Target(std::string_view name, void (*run)(std::string_view input), std::vector<std::string> (*seeds)());

    std::string_view name;
    void (*run)(std::string_view input);
    /// Good inputs to start from.
    std::vector<std::string> (*seeds)();
};

/// What must hold of any input. Breaking it is a finding, like a crash.
inline void require(bool holds) {
    if (!holds) std::abort();
}

inline wire::ByteView bytes_of(std::string_view input) {
    return {reinterpret_cast<const std::uint8_t*>(input.data()), input.size()};
}

/// One step of an input that is a conversation. In the input it is `who`, a length, and that many bytes.
struct Turn {
    int who = 0;
    std::string_view bytes;
};

/// Takes the first turn off the input.
inline std::optional<Turn> next_turn(std::string_view& input) {
    if (input.size() < 2) return std::nullopt;
    const Turn turn{bytes_of(input)[0], input.substr(2, bytes_of(input)[1])};
    input.remove_prefix(2 + turn.bytes.size());
    return turn;
}

inline std::string turn_of(int who, wire::ByteView bytes) {
    return std::string{static_cast<char>(who), static_cast<char>(bytes.size())} +
           std::string(bytes.begin(), bytes.end());
}

inline wire::Bytes encoded(const wire::Header& header, const wire::Message& message) {
    return std::visit([&](const auto& form) { return wire::encode(header, form); }, message);
}

/// One of each kind, with its fields left as they start.
std::vector<wire::Message> every_message();

}  // namespace vyx::fuzz
