/*
 * Keeps the tiles in three lists where one place stands for one tile: its id, the box it covers
 * and the tile itself. An edit must touch all three alike. The box is worked out when a tile is
 * added or changed, so gathering compares boxes without looking up sprites.
 */
#include "engine/gfx/tile_store.hpp"

#include <algorithm>

#include "engine/gfx/sprites.hpp"
#include "engine/runtime.hpp"

namespace vyx {
namespace {

Box area_of(const Tile& tile) {
    const auto& frames = sprite_info(tile.sprite).frames;
    // wrap_frame needs a count of at least one, so a sprite without frames leaves early.
    if (frames.empty()) return {};
    const Box picture = frames[wrap_frame(tile.frame, frames.size())].area;
    return Shape(picture.scaled(tile.style.xscale, tile.style.yscale), tile.style.angle, tile.position)
        .bounds();
}

}  // namespace

TileId TileStore::add(const Tile& tile) {
    // Counting up first makes 1 the first id and leaves 0 for none. The ids thus stay in rising
    // order, which the binary search in place_of needs.
    ids_.push_back(TileId{++last_id_});
    areas_.push_back(area_of(tile));
    tiles_.push_back(tile);
    return ids_.back();
}

const Tile* TileStore::find(TileId id) const {
    const std::size_t place = place_of(id);
    return place < tiles_.size() ? &tiles_[place] : nullptr;
}

void TileStore::change(TileId id, const Tile& tile) {
    const std::size_t place = place_of(id);
    if (place == tiles_.size()) return;
    areas_[place] = area_of(tile);
    tiles_[place] = tile;
}

void TileStore::remove(TileId id) {
    const auto place = static_cast<std::ptrdiff_t>(place_of(id));
    if (place == std::ssize(tiles_)) return;
    ids_.erase(ids_.begin() + place);
    areas_.erase(areas_.begin() + place);
    tiles_.erase(tiles_.begin() + place);
}

void TileStore::clear() {
    // last_id_ stays as it is, so ids from before the clearing find nothing.
    ids_.clear();
    areas_.clear();
    tiles_.clear();
}

void TileStore::gather(const Box& area, std::vector<Tile>& drawn) const {
    drawn.clear();
    for (std::size_t i = 0; i < areas_.size(); ++i) {
        if (areas_[i].overlaps(area)) drawn.push_back(tiles_[i]);
    }
    // Depths 5, 10, 5 come out as 10, first 5, second 5; a plain sort could swap the equal ones.
    std::ranges::stable_sort(drawn, std::greater<>(), &Tile::depth);
}

std::size_t TileStore::place_of(TileId id) const {
    const auto found = std::ranges::lower_bound(ids_, id);
    return found != ids_.end() && *found == id ? static_cast<std::size_t>(found - ids_.begin()) : ids_.size();
}

TileId add_tile(const Tile& tile) {
    return runtime().tiles.add(tile);
}
const Tile* find_tile(TileId id) {
    return runtime().tiles.find(id);
}
void change_tile(TileId id, const Tile& tile) {
    runtime().tiles.change(id, tile);
}
void remove_tile(TileId id) {
    runtime().tiles.remove(id);
}

}  // namespace vyx
