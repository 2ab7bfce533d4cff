#pragma once

#include "game/progression/grid_tab.hpp"

namespace vyx {

/// Trades 40 rank levels for a lasting bonus.
class obj_overkill final : public GridTab {
public:
    obj_overkill();

private:
    void act(int index) override;
    void draw_icon(int index, Vec2 at) const override;
    void draw_caption() const override;
};

}  // namespace vyx
