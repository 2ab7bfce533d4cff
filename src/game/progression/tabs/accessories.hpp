#pragma once

#include "game/progression/grid_tab.hpp"

namespace vyx {

/// Sells consumables, several at a time.
class obj_accessories final : public GridTab {
public:
    obj_accessories();

private:
    void act(int index) override;
    void draw_icon(int index, Vec2 at) const override;
    void draw_caption() const override;

    void ask_amount(int index, bool& ask);
};

}  // namespace vyx
