#pragma once

#include <optional>

#include "game/progression/tab.hpp"

namespace vyx {

/// A tab with an endless column of icons at its left, turned by its arrows, by a drag or by the pad.
class CarouselTab : public Tab {
public:
    int current = 0;

protected:
    CarouselTab(int item_count, Trigger arrow_trigger, double next_icon_drop = 0)
        : count(item_count), arrows(arrow_trigger), next_drop(next_icon_drop) {}

    void on_create() override;
    void on_step() override;
    void read_pointer() override;

    /// A click or a tap that ended without turning the column.
    virtual void on_click(bool on_current_icon) = 0;
    virtual void draw_item(int index, Vec2 at, const SpriteStyle& style) const = 0;

    /// One step up or down from the pad, heard and felt; 0 if there is none.
    int read_pad_step();
    /// -1 is the previous item and 1 the next. It takes effect in the next frame.
    void turn(int way);
    void draw_carousel(bool has_pad) const;

private:
    struct Drag {
        Vec2 anchor;
        int frames = 0;
        bool turned = false;
    };

    static constexpr double rest_gap = 35;

    bool pointer_in_column(double top, double bottom) const;
    bool read_arrows();
    void follow_drag();
    bool drag_was_tap() const;
    void relax();
    void finish_turn();
    void draw_neighbours(int way, double gap) const;

    const int count;
    const Trigger arrows;
    const double next_drop;  ///< The icon below the current one stands this much lower still.
    std::optional<Drag> drag;
    int turning = 0;
    double pull = 0;  ///< How far a drag has taken the current icon from its place.
    double gap_above = rest_gap;
    double gap_below = rest_gap;

    Alarm turn_due{this, &CarouselTab::finish_turn};
};

}  // namespace vyx
