#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/common/toml.hpp"
#include "bake/pictures/piece.hpp"

namespace vyx::bake {

/// The names in `fonts.toml`, in the order of their lines. A font's id is its place here, from 1.
std::vector<std::string> font_names(const toml::table& manifest);

struct DrawnGlyph {
    Piece piece;
    double advance = 0;
};

struct DrawnFont {
    std::string name;
    double line_height = 0;
    std::map<char32_t, DrawnGlyph> glyphs;  ///< What the face has of printable Latin-1, in white.
};

std::vector<DrawnFont> draw_fonts(const toml::table& manifest);

}  // namespace vyx::bake
