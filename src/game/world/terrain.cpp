/*
 * Turns a grid of block codes into tiles, solid blocks and marks for empty air. build_terrain
 * walks the grid once, row by row, and hands a Cell to the helpers that lay the tile and make the
 * block. A cell's edges and its kind of block depend on its neighbours' codes, which are read from
 * the finished grid and not from tiles already laid. Buried things come in a second pass, if the
 * look asks for them.
 */
#include "game/world/terrain.hpp"

#include <array>
#include <random>

#include "assets/sprites.hpp"
#include "engine/gfx/sprites.hpp"
#include "engine/gfx/tiles.hpp"
#include "engine/scene/queries.hpp"
#include "game/core/depths.hpp"
#include "game/world/blocks.hpp"

namespace vyx {
namespace {

// Indexed by block code minus 1, so the order is part of what a map means: code 1 is the hospital
// set and 11 the dirt. buried_sets below must keep the same order.
constexpr std::array<SpriteId, ground_set_count> ground_sets{
    spr_ground_hospital,  spr_ground_street, spr_ground_snowy_brick, spr_ground_mall,
    spr_ground_flagstone, spr_ground_grass,  spr_ground_rock,        spr_ground_steel,
    spr_ground_concrete,  spr_ground_timber, spr_ground_dirt,
};

/// What lies in each set of ground.
constexpr std::array<SpriteId, ground_set_count> buried_sets{
    spr_buried_in_building, spr_buried_in_soil, spr_buried_in_building, spr_buried_in_building,
    spr_buried_in_rock,     spr_buried_in_soil, spr_buried_in_rock,     spr_buried_in_building,
    spr_buried_in_building, spr_buried_in_soil, spr_buried_in_soil,
};

// Indexed by code minus 101: 101 gives the ward and 120 the cellar.
constexpr std::array<SpriteId, wall_set_count> wall_sets{
    spr_wall_ward,   spr_wall_theatre,   spr_wall_morgue,    spr_wall_lobby,  spr_wall_brick,
    spr_wall_stucco, spr_wall_clapboard, spr_wall_concourse, spr_wall_shop,   spr_wall_diner,
    spr_wall_church, spr_wall_crypt,     spr_wall_cave,      spr_wall_hangar, spr_wall_lab,
    spr_wall_silo,   spr_wall_barn,      spr_wall_parlour,   spr_wall_tunnel, spr_wall_cellar,
};

/// One cell of a grid that is being built.
struct Cell {
    // A reference, so a Cell must not outlive the grid.
    const BlockGrid& grid;
    int column = 0;
    int row = 0;
    Vec2 corner;

    // Steps beyond the border read as 0, so cells at the edge need no special case.
    int code(int across = 0, int down = 0) const { return grid.at(column + across, row + down); }

    /// Whether ground, or a door, fills the cell that far from this one.
    bool blocked(int across, int down) const {
        // The scene is asked at the centre of the other cell. From a corner at (64, 96), one cell
        // to the left is tested at (48, 112). A door counts only if it exists by then.
        return is_ground(code(across, down)) || solid_at(corner + Vec2{across + 0.5, down + 0.5} * cell_size);
    }
};

void lay_tile(const Cell& cell, const TerrainLook& look) {
    const int code = cell.code();
    // Two different sets of ground, say 1 and 6, show an edge between them unless the look joins
    // them. Ground against back wall or nothing shows one in either case.
    const auto open_to = [&](int across, int down) {
        const int other = cell.code(across, down);
        return other != code && !(look.joined_ground && is_ground(code) && is_ground(other));
    };
    // The order is that of OpenSides: left, up, right, down. A cell open only above gets column 1
    // and row 1, which is frame 5.
    const OpenSides open{open_to(-1, 0), open_to(0, -1), open_to(1, 0), open_to(0, 1)};
    add_tile({.sprite = tile_set(code),
              .frame = tile_frame(open),
              .position = cell.corner,
              .depth = is_ground(code) ? depths::ground : depths::back_wall,
              .style = {.tint = is_ground(code) ? Colour::white : look.light}});
}

void make_block(const Cell& cell) {
    // The two ends of a flat floor become climbable and its middle does not. A lone pillar's top,
    // open on both sides, is climbable too.
    const bool ledge = !cell.blocked(0, -1) && !(cell.blocked(-1, 0) && cell.blocked(1, 0));
    if (ledge) {
        create<obj_climb_solid>(cell.corner);
    } else {
        create<obj_solid>(cell.corner);
    }
}

/// Whether there is ground all round a cell, and in it.
bool is_deep(const BlockGrid& grid, int column, int row) {
    // The sets may differ among the nine cells. A cell on the border never passes, as its outer
    // neighbours read as 0.
    for (int down = -1; down <= 1; ++down) {
        for (int across = -1; across <= 1; ++across) {
            if (!is_ground(grid.at(column + across, row + down))) return false;
        }
    }
    return true;
}

/// Gives each plot of thick ground one buried thing. It has dice of its own, so that a map always looks the
/// same.
void bury_things(const BlockGrid& grid, Vec2 origin) {
    constexpr int plot_columns = 4;
    constexpr int plot_rows = 3;
    // Default seeded, so the rolls repeat on each run. A plot that is deep enough takes one roll
    // more than one that is not, so editing the ground early in a map can change what lies in
    // later plots.
    std::minstd_rand dice;
    const auto roll = [&](int sides) { return static_cast<int>(dice() % static_cast<unsigned>(sides)); };
    for (int top = 0; top < grid.rows; top += plot_rows) {
        for (int left = 0; left < grid.columns; left += plot_columns) {
            // The offset is 0 to 2, never the plot's fourth column, which keeps a free column
            // between things in plots side by side.
            const int column = left + roll(plot_columns - 1);
            const int row = top + roll(plot_rows);
            if (!is_deep(grid, column, row)) continue;
            // is_deep has shown that this code is ground, so the index is within the array.
            const SpriteId things = buried_sets[grid.at(column, row) - 1];
            add_tile({.sprite = things,
                      .frame = roll(frame_count(things)),
                      .position = origin + Vec2{column + 0.5, row + 0.5} * cell_size,
                      .depth = depths::ground});
        }
    }
}

}  // namespace

SpriteId tile_set(int code) {
    // Codes 0, 12 to 100 and above 120 match neither test and give none.
    if (is_ground(code)) return ground_sets[code - 1];
    if (is_wall(code)) return wall_sets[code - wall_code_offset - 1];
    return SpriteId::none;
}

void build_terrain(const BlockGrid& grid, Vec2 origin, const TerrainLook& look) {
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            const Cell cell{grid, column, row, origin + Vec2{double(column), double(row)} * cell_size};
            if (tile_set(cell.code()) != SpriteId::none) lay_tile(cell, look);
            if (is_ground(cell.code())) make_block(cell);
            // Only code 0 is marked as air. A back wall gets just its tile, and a code that names
            // no set gets nothing.
            if (cell.code() == 0) create<obj_air_block>(cell.corner);
        }
    }
    if (look.buried_things) bury_things(grid, origin);
}

}  // namespace vyx
