#pragma once

#include <vector>

#include "engine/assets/ids.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/math/geometry.hpp"

namespace vyx {

// The cells that built-in and custom maps are made of. A cell holds a block code: 0 for nothing, 1 to 11 for
// a set of ground, and 101 to 120 for a set of back wall.

inline constexpr int cell_size = 32;
inline constexpr int ground_set_count = 11;
inline constexpr int wall_set_count = 20;

/// A back wall's code is its set's number plus this.
inline constexpr int wall_code_offset = 100;

constexpr bool is_ground(int code) {
    return code >= 1 && code <= ground_set_count;
}
constexpr bool is_wall(int code) {
    return code > wall_code_offset && code <= wall_code_offset + wall_set_count;
}

/// The tile set of a block code; none for a code that names no set.
SpriteId tile_set(int code);

/// The sides of a cell on which its neighbour is not of the same set.
struct OpenSides {
    bool left = false;
    bool up = false;
    bool right = false;
    bool down = false;
};

/// The frame of a tile set that has edges on just those sides.
constexpr int tile_frame(OpenSides open) {
    const int column = open.left ? (open.right ? 3 : 0) : (open.right ? 2 : 1);
    const int row = open.up ? (open.down ? 0 : 1) : (open.down ? 3 : 2);
    return row * 4 + column;
}

struct BlockGrid {
    int columns = 0;
    int rows = 0;
    std::vector<int> codes;  ///< Row by row.

    /// 0 outside the grid.
    int at(int column, int row) const {
        const bool inside = column >= 0 && column < columns && row >= 0 && row < rows;
        return inside ? codes[static_cast<std::size_t>(row) * columns + column] : 0;
    }
};

struct TerrainLook {
    Colour light = Colour::white;  ///< Tints the back walls.
    bool joined_ground = false;    ///< Ground shows no edge toward ground of another set.
    bool buried_things = false;    ///< Thick ground shows stones, bones and pipes.
};

/// Lays every cell's tile and makes a block of each ground cell, climbable where it is open above and to one
/// side. Empty cells are marked, so that no blood hangs in the sky. `origin` is the top left corner of the
/// first cell.
void build_terrain(const BlockGrid& grid, Vec2 origin, const TerrainLook& look = {});

}  // namespace vyx
