#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/pictures/colour.hpp"
#include "bake/pictures/piece.hpp"
#include "engine/assets/catalog.hpp"

namespace vyx::bake {

struct Stamp {
    const Piece* piece;
    Vec2 offset;
    Rgb tint = white;
};

struct Cell {
    std::string label;
    std::vector<Stamp> stamps;
};

/// Cells of one size under one name, such as the frames of a sprite.
struct Strip {
    std::string label;
    Box area;                           ///< The least that each cell shows.
    const SpriteInfo* marks = nullptr;  ///< Whose box, origin and anchors to draw.
    std::vector<Cell> cells;
};

/// Lays the strips out like words on pages, and returns the files that it wrote.
std::vector<std::filesystem::path> paint_sheets(const std::vector<Strip>& strips, double zoom, Rgb background,
                                                const std::filesystem::path& first_file);

}  // namespace vyx::bake
