#pragma once

#include "game/progression/grid_tab.hpp"

namespace vyx {

/// Shows the trophies, won and missing, and what earns each.
class obj_trophys final : public GridTab {
public:
    obj_trophys();

private:
    void draw_icon(int index, Vec2 at) const override;
    void draw_caption() const override;
};

}  // namespace vyx
