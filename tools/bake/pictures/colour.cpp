/*
 * Turns the colour texts of the sources into `Rgb` values, and an `Rgb` back into hex. A text is a
 * base followed by steps of light or shadow: `read_stepped` applies the steps and `read_plain`
 * finds the base. A palette entry goes back through `read_stepped`, so it may have steps of its
 * own and build on other entries, and `depth` travels along to end a circle.
 */
#include "bake/pictures/colour.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "bake/pictures/words.hpp"

namespace vyx::bake {
namespace {

Rgb read_hex(std::string_view text, const Place& place) {
    unsigned bits = 0;
    const char* end = text.data() + text.size();
    if ((text.size() != 4 && text.size() != 7) ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw SourceError(place, "`{}` is not #rgb or #rrggbb", text);
    }
    // `#f00` is read 4 bits at a time over 15 and `#ff0000` 8 bits at a time over 255, so both
    // give a full red of 1.
    const unsigned width = text.size() == 4 ? 4 : 8;
    const unsigned full = (1U << width) - 1;
    const auto channel = [&](unsigned index) { return float(bits >> (index * width) & full) / float(full); };
    return {channel(2), channel(1), channel(0)};
}

Rgb read_plain(std::string_view name, const Names<std::string>& palette, const Place& place, int depth);

Rgb read_stepped(std::string_view text, const Names<std::string>& palette, const Place& place, int depth) {
    auto sign = text.find_first_of("+-");
    Rgb colour = read_plain(text.substr(0, sign), palette, place, depth);
    while (sign != text.npos) {
        const auto next = text.find_first_of("+-", sign + 2);  // The amount may have a sign of its own.
        const double amount = number_at(text.substr(sign + 1, next - sign - 1), place);
        // Two minus signs make light: `rust-30` goes 0.3 of the way to the shadow, `rust--30` as
        // far to the light.
        const bool lighter = (text[sign] == '+') == (amount > 0);
        colour = colour.toward(lighter ? warm_light : cool_shadow, std::min(1.0, std::abs(amount) / 100));
        sign = next;
    }
    return colour;
}

Rgb read_plain(std::string_view name, const Names<std::string>& palette, const Place& place, int depth) {
    if (name.starts_with('#')) return read_hex(name, place);
    if (name == "white") return white;
    if (name == "black") return {};
    if (name == tint_colour) return {0.95F, 0.95F, 0.95F};
    // A chain of nine entries still resolves; a tenth look-up counts as a circle.
    if (depth > 8) throw SourceError(place, "the colour `{}` is made of itself", name);
    return read_stepped(palette.get(name, place), palette, place, depth + 1);
}

}  // namespace

std::string Rgb::hex() const {
    const auto byte = [](float value) { return std::lround(value * 255); };
    return fmt::format("#{:06x}", byte(red) << 16 | byte(green) << 8 | byte(blue));
}

Rgb read_colour(std::string_view text, const Names<std::string>& palette, const Place& place) {
    return read_stepped(text, palette, place, 0);
}

}  // namespace vyx::bake
