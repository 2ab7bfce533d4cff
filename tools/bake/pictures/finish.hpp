#pragma once

#include <string>

#include "bake/pictures/raster.hpp"

namespace vyx::bake {

/// The house look, laid over flat shapes. Widths and depths are world units, strengths run from 0 to 1.
struct Finish {
    double outline = 0;
    Rgb outline_colour = ink;
    double shade = 0;
    double shade_depth = 2;
    double rim = 0;
    double rim_depth = 0.8;
    Rgb rim_colour = warm_light;
    double grime = 0;

    /// Differs whenever the result would.
    std::string description() const;

    void apply(Raster& raster, const Canvas& canvas) const;
};

}  // namespace vyx::bake
