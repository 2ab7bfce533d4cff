#pragma once

#include <vector>

#include "engine/math/geometry.hpp"

namespace vyx {

class Entity;

/// A grid of buckets that repeats endlessly in both directions, so that no position is out of range.
class SpatialIndex {
public:
    void insert(Entity& entity, const Box& area);
    void erase(const Entity& entity, const Box& area);

    /// Calls `visit(entity)` for each entity whose area overlaps the box; for one in several cells, more than
    /// once.
    template <class Visit>
    void visit(const Box& box, Visit&& visit) const {
        for_each_cell(box, [&](int cell) {
            for (const Entry& entry : cells_[cell]) {
                if (entry.area.overlaps(box)) visit(*entry.entity);
            }
        });
    }

    /// The width and height after which the grid repeats.
    static constexpr double period = 8192;

private:
    static constexpr int side = 128;
    static constexpr double cell_size = period / side;

    struct Entry {
        Box area;
        Entity* entity;
    };
    struct Span {
        unsigned first;
        int count;
    };

    static Span span(double from, double to);

    template <class Visit>
    static void for_each_cell(const Box& box, Visit&& visit) {
        const Span columns = span(box.left, box.right);
        const Span rows = span(box.top, box.bottom);
        for (int row = 0; row < rows.count; ++row) {
            for (int column = 0; column < columns.count; ++column) {
                visit(static_cast<int>((rows.first + row) % side * side + (columns.first + column) % side));
            }
        }
    }

    std::vector<std::vector<Entry>> cells_{side * side};
};

}  // namespace vyx
