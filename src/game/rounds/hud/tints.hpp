#pragma once

#include <array>

namespace vyx {

class obj_level_counter;

/// The layers that colour a whole view. Each is left out while it would not show, since these are the
/// dearest things that the HUD draws.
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
