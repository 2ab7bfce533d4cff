#pragma once

#include <array>

#include "engine/gfx/colour.hpp"

namespace vyx {

class obj_level_counter;

/// Lays the vignette over the view being painted.
void tint_edges(Colour colour, double alpha);

/// The layers that colour a whole view: flashes, wounds and the vignette.
class Tints {
public:
    explicit Tints(obj_level_counter& owner) : state(owner) {}

    void wound(int view_index, double strength = 1);

    void fade_wounds();
    void fade_flashes();
    void fade_revival();

    /// The white of shots and blasts, and the red of bleeding out.
    void draw_flashes() const;
    void draw_vignette() const;
    void draw_wound() const;
    void draw_revival() const;

private:
    obj_level_counter& state;
    std::array<bool, 2> hurt{};  ///< By view.
    double alpha = 1;            ///< Of both wounds.
};

}  // namespace vyx
