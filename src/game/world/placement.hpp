#pragma once

#include <string_view>
#include <vector>

#include "engine/gfx/colour.hpp"
#include "engine/math/geometry.hpp"

namespace vyx {

class Directive;

// Settings that several kinds of fixture take from their line of a map file.

/// `key=x,y;x,y;...`. Empty without that setting.
std::vector<Vec2> placed_points(const Directive& line, std::string_view key);

/// `colour=green` or `colour=white`, which is also the default.
Colour placed_key_colour(const Directive& line);

}  // namespace vyx
