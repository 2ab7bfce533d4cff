#pragma once

#include <array>

#include "game/core/unlocks.hpp"
#include "game/progression/grid_tab.hpp"

namespace vyx {

/// Sells the special weapons, which the fridge then gives out.
class obj_weaponry final : public GridTab {
public:
    obj_weaponry();

private:
    void on_step() override;
    void act(int index) override;
    void draw_icon(int index, Vec2 at) const override;
    void draw_caption() const override;

    std::array<int, special_weapons.size()> weapon_angle;  ///< The icons' tilts.
};

}  // namespace vyx
