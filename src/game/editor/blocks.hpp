#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "game/world/terrain.hpp"

namespace vyx {

/// A point of the editor's grid. Its tile is centred on it.
struct Cell {
    int column = 0;
    int row = 0;

    /// The cell nearest to a point of the map.
    static Cell at(Vec2 point);
    Vec2 centre() const { return Vec2{1.0 * column, 1.0 * row} * cell_size; }

    friend Cell operator+(Cell a, Cell b) { return {a.column + b.column, a.row + b.row}; }
    friend bool operator==(Cell, Cell) = default;
};

/// A rectangle of cells, both corners included.
struct CellRange {
    Cell first;
    Cell last;

    static CellRange between(Cell a, Cell b);
    /// The cells whose tiles overlap the area.
    static CellRange under(const Box& area);

    bool contains(Cell cell) const {
        return cell.column >= first.column && cell.column <= last.column && cell.row >= first.row &&
               cell.row <= last.row;
    }
    /// From centre to centre.
    Box box() const { return {first.centre().x, first.centre().y, last.centre().x, last.centre().y}; }

    template <class Visit>
    void for_each(Visit visit) const {
        for (int row = first.row; row <= last.row; ++row) {
            for (int column = first.column; column <= last.column; ++column) visit(Cell{column, row});
        }
    }
};

enum class Layer { ground, wall };

/// The blocks of the map being edited, one to a cell. They may lie outside the map, where a shift has put
/// them; those are not saved.
class Blocks {
public:
    /// What a placing drag will lay when it ends.
    struct Stroke {
        CellRange cells;
        int code = 0;
    };
    /// What an erasing drag will take away.
    struct Erasure {
        CellRange cells;
        Layer layer = Layer::ground;
    };

    std::optional<Stroke> pending;
    std::optional<Erasure> marked;

    Blocks() = default;
    explicit Blocks(const BlockGrid& grid);
    BlockGrid to_grid() const;

    /// Carries out what is pending or marked. Ground replaces walls, but no wall replaces ground.
    void commit();
    void shift(Cell by);
    /// Chooses the tiles of a layer's blocks anew, wherever a neighbour has changed.
    void reshape(Layer layer);

    /// 0 for an empty cell.
    int code_at(Cell cell) const;
    /// Which of its set's tiles a block shows.
    int frame_at(Cell cell) const;
    /// Whether ground, pending or laid, reaches into the area.
    bool ground_meets(const Box& area) const;

    void draw(Layer layer, const Box& area) const;

private:
    struct Block {
        int code = 0;
        int frame = 0;
    };
    struct CellHash {
        std::size_t operator()(Cell cell) const {
            return static_cast<std::size_t>(cell.row) * 257 + static_cast<std::size_t>(cell.column);
        }
    };

    bool will_be_laid(Cell cell) const;
    int coming_code(Cell cell) const { return will_be_laid(cell) ? pending->code : code_at(cell); }
    void touch(const CellRange& changed);

    std::unordered_map<Cell, Block, CellHash> blocks;
    std::array<std::vector<CellRange>, 2> stale;  ///< By layer: where the tiles must be chosen again.
};

}  // namespace vyx
