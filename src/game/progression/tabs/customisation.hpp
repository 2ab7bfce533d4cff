#pragma once

#include "game/progression/carousel_tab.hpp"
#include "game/weapons/customisation.hpp"

namespace vyx {

/// Sells levels on the four tracks of each weapon, and buys them all back on a reset.
class obj_weapon_customization final : public CarouselTab {
public:
    obj_weapon_customization() : CarouselTab(customisable_count, Trigger::release, 10) {}

private:
    void on_draw() override;
    void on_click(bool on_current_icon) override;
    void read_pad() override;
    void back_out() override;
    void draw_item(int index, Vec2 at, const SpriteStyle& style) const override;

    void offer_level(Track track);
    void offer_reset();
    void draw_track(Track track) const;
    void draw_pad_hints() const;

    bool on_rows = false;  ///< The pad has gone on from the carousel to the tracks.
    int pad_row = 0;       ///< From 0.
};

}  // namespace vyx
