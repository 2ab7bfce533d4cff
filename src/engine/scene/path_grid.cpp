/*
 * Finds ways through a grid of square cells, each free or blocked, by an A* search over
 * whole-number costs. Callers mark boxes or points, then `find_path` turns positions into cells,
 * searches, and turns the cells back into points. Cells are numbered row by row, and places
 * outside the grid read as blocked and are ignored when written.
 */
#include "engine/scene/path_grid.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <queue>

#include "engine/math/numbers.hpp"

namespace vyx {
namespace {

constexpr int straight_cost = 10;
// About 10 times the square root of 2, so costs stay integers and compare exactly.
constexpr int diagonal_cost = 14;

struct Step {
    int columns;
    int rows;
};
constexpr std::array<Step, 8> steps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};

/// The cost of the best way over open ground.
int least_cost(int columns, int rows) {
    // For 5 columns and -2 rows this gives 2 * 14 + 3 * 10 = 58. With straight moves alone the way
    // costs 70, so the estimate is still never too high, which A* needs to find the cheapest way.
    const auto [shorter, longer] = std::minmax({std::abs(columns), std::abs(rows)});
    return shorter * diagonal_cost + (longer - shorter) * straight_cost;
}

}  // namespace

// Rounding up keeps a partial last cell: a width of 100 with cells of 32 gives 4 columns.
PathGrid::PathGrid(double width, double height, double cell_size)
    : columns_(ceil_int(width / cell_size)),
      rows_(ceil_int(height / cell_size)),
      cell_size_(cell_size),
      blocked_(static_cast<std::size_t>(columns_) * rows_) {}

void PathGrid::set_blocked(const Box& area, bool blocked) {
    if (area.empty()) return;
    // The end is exclusive. With cells of 32, an area from 32 to 64 covers column 1 alone, and one
    // from 30 to 65 covers columns 0 to 2.
    const int end_row = std::min(rows_, ceil_int(area.bottom / cell_size_));
    const int end_column = std::min(columns_, ceil_int(area.right / cell_size_));
    for (int row = std::max(0, floor_int(area.top / cell_size_)); row < end_row; ++row) {
        for (int column = std::max(0, floor_int(area.left / cell_size_)); column < end_column; ++column) {
            blocked_[row * columns_ + column] = blocked;
        }
    }
}

void PathGrid::set_blocked(Vec2 point, bool blocked) {
    if (const auto cell = cell_at(point)) blocked_[*cell] = blocked;
}

bool PathGrid::blocked(Vec2 point) const {
    return !is_free(floor_int(point.x / cell_size_), floor_int(point.y / cell_size_));
}

std::optional<std::vector<Vec2>> PathGrid::find_path(Vec2 from, Vec2 to, Moves moves) const {
    // This also turns away points outside the grid, so both `cell_at` results below hold a value.
    if (blocked(from) || blocked(to)) return {};
    const int start = *cell_at(from);
    const int goal = *cell_at(to);
    const auto next = search(goal, start, moves);
    if (!next) return {};

    std::vector<Vec2> path{from};
    for (int cell = (*next)[start]; cell != goal; cell = (*next)[cell]) path.push_back(centre_of(cell));
    path.push_back(to);
    return path;
}

// A* from the goal back to the start, so that following `next` from the start leads to the goal.
std::optional<std::vector<int>> PathGrid::search(int goal, int start, Moves moves) const {
    const int start_column = start % columns_;
    const int start_row = start / columns_;
    std::vector<int> cost(blocked_.size(), std::numeric_limits<int>::max());
    // Filling with the goal covers a start in the goal's cell: the search ends at once and the
    // path is just the two points.
    std::vector<int> next(blocked_.size(), goal);
    using Candidate = std::pair<int, int>;  // The estimated whole cost, and the cell.
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
    cost[goal] = 0;
    open.emplace(0, goal);

    while (!open.empty() && open.top().second != start) {
        const int cell = open.top().second;
        const int here_column = cell % columns_;
        const int here_row = cell / columns_;
        open.pop();
        for (const Step& step : steps) {
            if (moves == Moves::straight && step.columns != 0 && step.rows != 0) continue;
            const int column = here_column + step.columns;
            const int row = here_row + step.rows;
            // Both cells beside a diagonal move must be free too, so that it cuts no corner.
            if (!is_free(column, row) || !is_free(column, here_row) || !is_free(here_column, row)) continue;
            const int neighbour = row * columns_ + column;
            const int reached = cost[cell] + least_cost(step.columns, step.rows);
            if (reached >= cost[neighbour]) continue;
            cost[neighbour] = reached;
            next[neighbour] = cell;
            // A cell may be queued more than once. An outdated entry does no harm, because its
            // neighbours are weighed with the cell's current cost.
            open.emplace(reached + least_cost(column - start_column, row - start_row), neighbour);
        }
    }
    if (open.empty()) return {};
    return next;
}

std::optional<int> PathGrid::cell_at(Vec2 point) const {
    // Rounding down sends -5 to column -1, which is rejected; truncation would put it in column 0.
    const int column = floor_int(point.x / cell_size_);
    const int row = floor_int(point.y / cell_size_);
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return {};
    return row * columns_ + column;
}

bool PathGrid::is_free(int column, int row) const {
    return column >= 0 && column < columns_ && row >= 0 && row < rows_ && !blocked_[row * columns_ + column];
}

Vec2 PathGrid::centre_of(int cell) const {
    const int row = cell / columns_;
    return Vec2{cell % columns_ + 0.5, row + 0.5} * cell_size_;
}

}  // namespace vyx
