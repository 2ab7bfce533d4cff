/*
 * Keeps the editor's map as blocks keyed by cell, and picks for each tile the frame that suits its
 * neighbours. Edits wait as a pending range to lay or a marked range to erase, are drawn half
 * transparent as a preview, and enter the map on commit. A change is first noted as stale ranges
 * for both layers by touch, and reshape then works out the frames of one layer, so touch has to
 * come first.
 */
#include "game/editor/blocks.hpp"

#include "engine/engine.hpp"
#include "game/editor/map_file.hpp"

namespace vyx {
namespace {

constexpr CellRange whole_map{{0, 0}, {map_columns - 1, map_rows - 1}};
constexpr double half_cell = cell_size / 2.0;
constexpr double unsettled_alpha = 0.75;

Layer layer_of(int code) {
    return is_ground(code) ? Layer::ground : Layer::wall;
}

template <class CodeAt>
int frame_among(Cell cell, int code, CodeAt code_at) {
    // A side is open when its neighbour has a different code, so two kinds of ground do not join.
    const auto open = [&](Cell side) { return code_at(cell + side) != code; };
    return tile_frame(
        {.left = open({-1, 0}), .up = open({0, -1}), .right = open({1, 0}), .down = open({0, 1})});
}

void draw_tile(Cell cell, int code, int frame, double alpha) {
    draw_sprite(tile_set(code), frame, cell.centre().x - half_cell, cell.centre().y - half_cell,
                {.alpha = alpha});
}

}  // namespace

Cell Cell::at(Vec2 point) {
    return {round_even(point.x / cell_size), round_even(point.y / cell_size)};
}

CellRange CellRange::between(Cell a, Cell b) {
    return {{std::min(a.column, b.column), std::min(a.row, b.row)},
            {std::max(a.column, b.column), std::max(a.row, b.row)}};
}

CellRange CellRange::under(const Box& area) {
    // Cells are centred on multiples of cell_size, so half a cell is added before rounding down.
    const auto index = [](double place) { return floor_int((place + half_cell) / cell_size); };
    // The tolerance keeps an area that ends exactly on a border from taking in the cell beyond it.
    return {{index(area.left), index(area.top)},
            {index(area.right - tolerance), index(area.bottom - tolerance)}};
}

Blocks::Blocks(const BlockGrid& grid) {
    whole_map.for_each([&](Cell cell) {
        // Code 0 means empty and gets no entry in the map.
        if (const int code = grid.at(cell.column, cell.row)) blocks[cell] = {code};
    });
    touch(whole_map);
    reshape(Layer::ground);
    reshape(Layer::wall);
}

BlockGrid Blocks::to_grid() const {
    // Cells that hold no block are written as 0, and blocks shifted off the map are left out.
    BlockGrid grid{.columns = map_columns, .rows = map_rows};
    whole_map.for_each([&](Cell cell) { grid.codes.push_back(code_at(cell)); });
    return grid;
}

void Blocks::commit() {
    if (pending) {
        pending->cells.for_each([this](Cell cell) {
            if (will_be_laid(cell)) blocks[cell] = {pending->code};
        });
        touch(pending->cells);
        reshape(layer_of(pending->code));
    }
    // Erasing comes after laying, so where both ranges cover a cell on the same layer, the block
    // just laid is erased too.
    if (marked) {
        marked->cells.for_each([this](Cell cell) {
            if (layer_of(code_at(cell)) == marked->layer) blocks.erase(cell);
        });
        touch(marked->cells);
        reshape(marked->layer);
    }
    pending.reset();
    marked.reset();
}

void Blocks::shift(Cell by) {
    // The old map is emptied first, so a moved block cannot collide with one that has yet to move.
    for (const auto& [cell, block] : std::exchange(blocks, {})) blocks.emplace(cell + by, block);
    // Stale ranges move along, or a later reshape would miss the blocks they were noted for.
    for (auto& ranges : stale) {
        for (CellRange& range : ranges) range = {range.first + by, range.last + by};
    }
}

void Blocks::touch(const CellRange& changed) {
    // The margin of one cell takes in neighbours whose frames depend on the change: a change at
    // (5, 5) notes (4, 4) to (6, 6).
    for (auto& ranges : stale) ranges.push_back({changed.first + Cell{-1, -1}, changed.last + Cell{1, 1}});
}

void Blocks::reshape(Layer layer) {
    // Takes the layer's list and leaves it empty. The other layer's ranges wait until that layer
    // is reshaped.
    for (const CellRange& range : std::exchange(stale[static_cast<int>(layer)], {})) {
        range.for_each([&](Cell cell) {
            const auto found = blocks.find(cell);
            if (found == blocks.end() || layer_of(found->second.code) != layer) return;
            found->second.frame =
                frame_among(cell, found->second.code, [this](Cell at) { return code_at(at); });
        });
    }
}

int Blocks::code_at(Cell cell) const {
    const auto found = blocks.find(cell);
    return found == blocks.end() ? 0 : found->second.code;
}

int Blocks::frame_at(Cell cell) const {
    const auto found = blocks.find(cell);
    return found == blocks.end() ? 0 : found->second.frame;
}

// Ground may replace whatever is in the cell, while a wall is not laid over ground. Commit and the
// preview share this test, so they agree.
bool Blocks::will_be_laid(Cell cell) const {
    return pending && pending->cells.contains(cell) &&
           (is_ground(pending->code) || !is_ground(code_at(cell)));
}

// Goes by coming_code instead of code_at, as the preview's frames do.
bool Blocks::ground_meets(const Box& area) const {
    bool met = false;
    CellRange::under(area).for_each([&](Cell cell) { met = met || is_ground(coming_code(cell)); });
    return met;
}

void Blocks::draw(Layer layer, const Box& area) const {
    const bool laying = pending && layer_of(pending->code) == layer;
    const bool erasing = marked && marked->layer == layer;
    CellRange::under(area).for_each([&](Cell cell) {
        if (const auto found = blocks.find(cell);
            found != blocks.end() && layer_of(found->second.code) == layer) {
            const bool doomed = erasing && marked->cells.contains(cell);
            draw_tile(cell, found->second.code, found->second.frame, doomed ? unsettled_alpha : 1);
        }
        // Drawn second, so the preview lies over a block of the same layer that it will replace.
        if (laying && will_be_laid(cell)) {
            const int frame = frame_among(cell, pending->code, [this](Cell at) { return coming_code(at); });
            draw_tile(cell, pending->code, frame, unsettled_alpha);
        }
    });
}

}  // namespace vyx
