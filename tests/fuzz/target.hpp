#pragma once

#include <cstdlib>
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

/// A packet of every message.
std::vector<std::string> sample_packets();

}  // namespace vyx::fuzz
