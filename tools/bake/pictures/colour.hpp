#pragma once

#include <string>
#include <string_view>

#include "bake/pictures/names.hpp"

namespace vyx::bake {

/// Each from 0 to 1.
struct Rgb {
    float red = 0;
    float green = 0;
    float blue = 0;

    constexpr float brightness() const { return 0.3F * red + 0.59F * green + 0.11F * blue; }

    constexpr Rgb toward(Rgb other, float amount) const {
        return {red + (other.red - red) * amount, green + (other.green - green) * amount,
                blue + (other.blue - blue) * amount};
    }

    std::string hex() const;
};

inline constexpr Rgb white{1, 1, 1};
inline constexpr Rgb ink{20 / 255.F, 18 / 255.F, 26 / 255.F};
inline constexpr Rgb cool_shadow{0.04F, 0.04F, 0.11F};
inline constexpr Rgb warm_light{1, 0.97F, 0.88F};

/// What a variable holds while its tint layer is made: nearly white, which leaves room for the rim light.
inline constexpr std::string_view tint_colour = "@tint";

/// Reads "#9a5534" or "rust", followed by any steps of shadow and light: "rust-30+5".
Rgb read_colour(std::string_view text, const Names<std::string>& palette, const Place& place);

}  // namespace vyx::bake
