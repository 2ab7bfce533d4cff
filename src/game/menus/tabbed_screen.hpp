#pragma once

#include <span>
#include <string_view>

#include "engine/scene/entity.hpp"
#include "game/core/centre_latch.hpp"
#include "game/menus/page_turn.hpp"

namespace vyx {

/// A screen of tabs over a column of rows, worked by mouse, touch or pad. Its pages fade into one another.
class TabbedScreen : public Entity {
protected:
    /// `selected_option` when no row is highlighted, and the pad's focus is on the tabs.
    static constexpr int tab_bar = 0;

    virtual std::span<const std::string_view> tab_names() const = 0;
    /// Of the page on show. Rows count from 1.
    virtual int row_count() = 0;
    virtual void run_row(int row) = 0;
    virtual void on_page_shown() {}

    void read_pointer();
    void read_pad();
    void fade_between_pages();
    /// Runs the row in the next frame, unless a dialog has opened by then.
    void press_row(int row);

    static Box row_box(int number);
    Colour row_colour(int number) const;
    Pen row_pen() const;
    void draw_tabs() const;
    void draw_labelled_row(int number, std::string_view label, HAlign alignment) const;

    int cur_page() const { return pages.shown; }
    double page_turn_alpha() const { return pages.alpha; }

    int selected_option = 1;  ///< The highlighted row.

private:
    int page_count() const { return static_cast<int>(tab_names().size()); }
    Box tab_box(int index) const;
    void turn_to(int chosen);
    void turn_by(int step);
    void turn_back() { turn_by(-1); }
    void turn_on() { turn_by(1); }
    void move_focus(int step);
    void run_pressed_row();

    PageTurn<int> pages;
    int button_pressed = 0;        ///< The row whose action runs next.
    CentreLatch tatti_can{false};  ///< For the stick's pushes, both ways.

    Alarm turning_back{this, &TabbedScreen::turn_back};
    Alarm turning_on{this, &TabbedScreen::turn_on};
    Alarm pressing{this, &TabbedScreen::run_pressed_row};
};

}  // namespace vyx
