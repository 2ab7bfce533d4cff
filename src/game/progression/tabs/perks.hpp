#pragma once

#include "game/progression/grid_tab.hpp"

namespace vyx {

/// Sells perks, and picks those that are worn.
class obj_perks final : public GridTab {
public:
    obj_perks();

private:
    void act(int index) override;
    void draw_icon(int index, Vec2 at) const override;
    void draw_caption() const override;

    void choose(Perk perk);

    bool second_slots_turn = false;  ///< With two slots, choices go to each in turn.
};

}  // namespace vyx
