#pragma once

#include "game/progression/carousel_tab.hpp"

namespace vyx {

/// Builds devices and consumables out of the materials found in play.
class obj_workbench final : public CarouselTab {
public:
    obj_workbench();

private:
    void on_draw() override;
    void on_click(bool on_current_icon) override;
    void read_pad() override;
    void draw_item(int index, Vec2 at, const SpriteStyle& style) const override;

    void offer_build();
};

}  // namespace vyx
