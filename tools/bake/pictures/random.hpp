#pragma once

#include <cstdint>
#include <string_view>

// Chance that comes out the same in every bake, on every machine.
namespace vyx::bake {

constexpr std::uint64_t stirred(std::uint64_t seed, std::uint64_t with) {
    std::uint64_t bits = seed * 0x9e3779b97f4a7c15 + with + 1;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

constexpr std::uint64_t stirred(std::uint64_t seed, std::string_view with) {
    for (const char letter : with) seed = stirred(seed, static_cast<unsigned char>(letter));
    return seed;
}

/// From 0 up to 1.
constexpr double fraction_of(std::uint64_t bits) {
    return static_cast<double>(bits >> 11) * 0x1p-53;
}

}  // namespace vyx::bake
