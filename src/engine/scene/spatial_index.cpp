#include "engine/scene/spatial_index.hpp"

#include "engine/math/numbers.hpp"

namespace vyx {

void SpatialIndex::insert(Entity& entity, const Box& area) {
    for_each_cell(area, [&](int cell) { cells_[cell].push_back({area, &entity}); });
}

void SpatialIndex::erase(const Entity& entity, const Box& area) {
    for_each_cell(area, [&](int cell) {
        std::erase_if(cells_[cell], [&](const Entry& entry) { return entry.entity == &entity; });
    });
}

// The first cell is kept unsigned so that a negative one wraps with the grid: `side` divides 2^32.
SpatialIndex::Span SpatialIndex::span(double from, double to) {
    const int first = floor_int(from / cell_size);
    const long end = ceil_int(to / cell_size);
    return {static_cast<unsigned>(first), static_cast<int>(std::clamp<long>(end - first, 1, side))};
}

}  // namespace vyx
