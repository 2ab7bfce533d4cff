#pragma once

#include <string>
#include <vector>

#include "bake/common/cache.hpp"
#include "bake/pictures/piece.hpp"
#include "bake/pictures/sprite.hpp"

namespace vyx::bake {

struct DrawnSprite {
    Sprite source;
    std::vector<Piece> frames;
    bool is_cut = false;  ///< Some frame runs past the margin.
};

/// Draws every frame that the cache does not hold yet, on all cores.
std::vector<DrawnSprite> draw_sprites(const Library& library,
                                      const std::vector<Library::Declaration>& declarations,
                                      const Cache& cache);

/// Names at most so many of the sprites that are cut off, which does not fail a bake.
std::string warnings(const std::vector<DrawnSprite>& sprites, std::size_t most_names);

}  // namespace vyx::bake
