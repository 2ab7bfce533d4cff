#pragma once

#include "game/progression/tab.hpp"

namespace vyx {

/// A line of a price list.
struct Ware {
    std::string_view name;
    int price = 0;  ///< VYX-Points.
    std::string_view description;
};

/// What sets one icon grid apart from another.
struct GridRules {
    int count = 0;
    int columns = 5;
    double first_row_y = 176;          ///< Of the icons' middles.
    Box reach{-24, -26, 24, 26};       ///< Where an icon takes a click, from its middle.
    Trigger pointer = Trigger::press;  ///< Of the left button.
    Trigger pad = Trigger::release;    ///< Of A.
    int pad_delay = 0;                 ///< Frames from A to the act.
    bool acts = true;                  ///< Without this the icons are only for looking at.
};

/// A tab of icons in rows, three rows at a time. One click puts the cursor on an icon, and a second
/// acts on it.
class GridTab : public Tab {
public:
    int cursor = 0;

    /// Where an icon's middle is once the rows are at rest.
    Vec2 place_of(int index) const;

protected:
    /// Trophies, perks and bonuses hang from a point this far above their middles.
    static constexpr double emblem_drop = 18;
    static constexpr Box emblem_reach{-24, -emblem_drop, 24, 45 - emblem_drop};
    static constexpr double description_y = 78;

    explicit GridTab(const GridRules& grid) : rules(grid) {}

    void on_step() override;
    virtual void act(int /*index*/) {}
    virtual void draw_icon(int index, Vec2 at) const = 0;
    /// The name and the text of the icon under the cursor.
    virtual void draw_caption() const = 0;

    /// Under the cursor or the pointer.
    bool lit(int index) const;
    /// A caption of the usual kind: the name on the label at the top, and the text under it.
    void draw_name_and_text(std::string_view name, std::string_view text) const;
    /// An icon of an emblem sheet, in `tint` unless the cursor is on it.
    void draw_emblem(SpriteId sheet, int index, Vec2 at, Colour tint) const;

private:
    void on_draw() override;
    void read_pointer() override;
    void read_pad() override;

    void read_a_button();
    void act_on_cursor();
    void move_cursor(int by);
    bool can_scroll(int way) const;
    void scroll(int way);
    Vec2 arrow_place(int way) const;
    int first_shown() const;
    int last_shown() const;
    std::optional<int> icon_under_pointer() const;

    const GridRules rules;
    int cur_row = 0;      ///< The first row shown.
    int y_diff = 0;       ///< How far the rows have yet to slide.
    bool pressx = false;  ///< A went down inside the tab, so its release counts.

    Alarm acting{this, &GridTab::act_on_cursor};
};

}  // namespace vyx
