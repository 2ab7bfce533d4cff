/*
 * Turns settings on a map line into points and key colours, and reports a malformed value through
 * the line itself.
 */
#include "game/world/placement.hpp"

#include <fmt/core.h>

#include "engine/scene/room_file.hpp"
#include "engine/text/text.hpp"

namespace vyx {

std::vector<Vec2> placed_points(const Directive& line, std::string_view key) {
    if (!line.has(key)) return {};
    const std::string list = line.text(key);
    std::vector<Vec2> points;
    for (const std::string_view point : split(list, ';')) {
        const auto numbers = split(point, ',');
        const auto x = parse_real(numbers.front());
        const auto y = parse_real(numbers.back());
        // The count needs its own test: "5" gives the same number as front and back, and "1,2,3"
        // gives 1 and 3, so both would parse as points.
        if (numbers.size() != 2 || !x || !y) line.fail(fmt::format("'{}' is no point: write x,y", point));
        points.push_back({*x, *y});
    }
    return points;
}

Colour placed_key_colour(const Directive& line) {
    const std::string name = line.text("colour", "white");
    if (name == "green") return Colour::green;
    if (name != "white") line.fail(fmt::format("there are no {} keys", name));
    return Colour::white;
}

}  // namespace vyx
