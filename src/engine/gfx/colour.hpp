#pragma once

#include <cstdint>

namespace vyx {

/// A 24-bit colour. Its number, which files and packets carry, has red in the low byte and blue in the high
/// one.
enum class Colour : std::uint32_t {
    black = 0x000000,
    white = 0xffffff,
    red = 0x0000ff,
    lime = 0x00ff00,
    blue = 0xff0000,
    yellow = 0x00ffff,
    aqua = 0xffff00,
    fuchsia = 0xff00ff,
    orange = 0x40a0ff,
    maroon = 0x000080,
    green = 0x008000,
    navy = 0x800000,
    olive = 0x008080,
    teal = 0x808000,
    purple = 0x800080,
    silver = 0xc0c0c0,
    grey = 0x808080,
    dark_grey = 0x404040,
};

constexpr Colour rgb(int red, int green, int blue) {
    return static_cast<Colour>((red & 255) | (green & 255) << 8 | (blue & 255) << 16);
}
constexpr Colour colour_from_number(int number) {
    return static_cast<Colour>(number & 0xffffff);
}
constexpr int number_of(Colour colour) {
    return static_cast<int>(colour);
}
constexpr int red_of(Colour colour) {
    return number_of(colour) & 255;
}
constexpr int green_of(Colour colour) {
    return number_of(colour) >> 8 & 255;
}
constexpr int blue_of(Colour colour) {
    return number_of(colour) >> 16 & 255;
}

/// `amount` runs from 0 (all `from`) to 1 (all `to`).
constexpr Colour mix(Colour from, Colour to, double amount) {
    const auto channel = [amount](int a, int b) { return static_cast<int>(a + (b - a) * amount); };
    return rgb(channel(red_of(from), red_of(to)), channel(green_of(from), green_of(to)),
               channel(blue_of(from), blue_of(to)));
}

}  // namespace vyx
