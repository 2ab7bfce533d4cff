#pragma once

#include <optional>
#include <vector>

#include "engine/scene/queries.hpp"

namespace vyx {

/// Square cells, free or blocked, laid from the room's corner, and the shortest ways through them.
class PathGrid {
public:
    PathGrid() = default;
    PathGrid(double width, double height, double cell_size);

    /// Marks every cell that the area overlaps.
    void set_blocked(const Box& area, bool blocked);
    /// Marks the cell that holds the point.
    void set_blocked(Vec2 point, bool blocked);
    template <class T>
    void block_all() {
        for (const T& entity : each<T>()) set_blocked(entity.box(), true);
    }
    /// Points outside the grid count as blocked.
    bool blocked(Vec2 point) const;

    enum class Moves { straight, diagonal };
    /// `from`, the centres of the cells between, and `to`. Nothing when either end is blocked or no way leads
    /// there. A diagonal move never cuts a blocked corner.
    std::optional<std::vector<Vec2>> find_path(Vec2 from, Vec2 to, Moves moves) const;

private:
    /// For each cell reached, the next cell on the way to the goal; nothing when the start is not reached.
    std::optional<std::vector<int>> search(int goal, int start, Moves moves) const;
    std::optional<int> cell_at(Vec2 point) const;
    bool is_free(int column, int row) const;
    Vec2 centre_of(int cell) const;

    int columns_ = 0;
    int rows_ = 0;
    double cell_size_ = 1;
    std::vector<bool> blocked_;
};

}  // namespace vyx
