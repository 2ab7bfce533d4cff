#pragma once

#include <cstdint>

#include "engine/gfx/draw.hpp"

namespace vyx {

/// A picture that belongs to the room: drawn by depth among the entities, but with no events and no box.
struct Tile {
    SpriteId sprite = SpriteId::none;
    int frame = 0;
    Vec2 position;  ///< Of the sprite's origin.
    double depth = 0;
    SpriteStyle style;
    Blend blend = Blend::normal;
};

/// Ids are never used twice, so one that outlives its tile or its room names nothing.
enum class TileId : std::uint32_t { none = 0 };

/// Tiles of one depth are drawn in the order of their adding, before the entities of that depth.
TileId add_tile(const Tile& tile);
/// Null when the tile is gone.
const Tile* find_tile(TileId id);
/// Both do nothing when the tile is gone.
void change_tile(TileId id, const Tile& tile);
void remove_tile(TileId id);

}  // namespace vyx
