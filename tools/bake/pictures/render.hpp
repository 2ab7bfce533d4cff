#pragma once

#include <string>
#include <vector>

#include "bake/pictures/finish.hpp"

namespace vyx::bake {

/// Layers that are finished as one shape.
struct Pass {
    std::string markup;  ///< Plain SVG, in units from the origin.
    Finish finish;
    std::string kept_markup;  ///< In a derived layer: the same shapes, white where they are kept.
    bool all_kept = false;    ///< In a derived layer: the pass is kept whole, with its outline.
};

/// Which part of the picture a frame keeps.
enum class Keep { everything, tint, cutout };

/// All that decides a frame's pixels.
struct Recipe {
    Canvas canvas;
    Keep keep = Keep::everything;
    float opacity = 1;  ///< Of the finished picture.
    std::vector<Pass> passes;

    std::string key() const;
};

/// Throws a SourceError for that place if the SVG is refused.
Raster render(const Recipe& recipe, const Place& place);

/// The key to cache a result under. It also changes with the code that draws and packs.
std::string cache_key(std::string_view inputs);

}  // namespace vyx::bake
