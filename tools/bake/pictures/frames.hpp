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
    bool lacks_art = false;  ///< Some frame is a hatched box.
    bool is_cut = false;     ///< Some frame runs past the margin.
};

/// Draws every frame that the cache does not hold yet, on all cores.
std::vector<DrawnSprite> draw_sprites(const Library& library,
                                      const std::vector<Library::Declaration>& declarations,
                                      const Cache& cache);

/// A line for each kind of flaw that does not fail a bake, naming at most so many sprites.
std::string warnings(const std::vector<DrawnSprite>& sprites, std::size_t most_names);

}  // namespace vyx::bake
