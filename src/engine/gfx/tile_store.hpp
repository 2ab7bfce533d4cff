#pragma once

#include <vector>

#include "engine/gfx/tiles.hpp"

namespace vyx {

/// The tiles of the running room.
class TileStore {
public:
    TileId add(const Tile& tile);
    const Tile* find(TileId id) const;
    void change(TileId id, const Tile& tile);
    void remove(TileId id);
    void clear();

    /// The tiles that show in an area, in the order of their drawing.
    void gather(const Box& area, std::vector<Tile>& drawn) const;

private:
    /// The number of tiles when there is no such tile.
    std::size_t place_of(TileId id) const;

    // Side by side and in the order of the ids, so that culling reads nothing but the areas.
    std::vector<TileId> ids_;
    std::vector<Box> areas_;
    std::vector<Tile> tiles_;
    std::uint32_t last_id_ = 0;
};

}  // namespace vyx
