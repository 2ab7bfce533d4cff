#pragma once

#include <optional>

#include "engine/scene/entity.hpp"
#include "game/menus/key_capture.hpp"
#include "game/menus/option_pages.hpp"

namespace vyx {

/// The options: four tabs over a column of rows. Every change is stored at once.
class obj_settings_room final : public Entity {
public:
    int option_scroll = 0;
    std::optional<KeyCapture> capture;

private:
    /// `selected_option` when no row is highlighted, and the pad's focus is on the tabs.
    static constexpr int tab_bar = 0;

    void on_step() override;
    void on_draw() override;

    void turn_back() { turn_by(-1); }
    void turn_on() { turn_by(1); }
    void run_pressed_row();

    int row_count();
    void turn_to(OptionPage chosen);
    void turn_by(int step);
    void fade_between_pages();
    void press_row(int row, int direction);
    void read_pointer();
    void read_scheme_pictures();
    void read_pad();
    void move_focus(int step);

    bool shows_scheme_pictures() const;
    void draw_tabs() const;
    void draw_row(int number, const OptionRow& row) const;
    void draw_scheme_pictures() const;

    OptionPage page = OptionPage::general;      ///< The chosen one.
    OptionPage cur_page = OptionPage::general;  ///< The one on show.
    bool turn_page = false;                     ///< The page on show is fading out.
    double page_turn_alpha = 0;
    int selected_option = 1;  ///< The highlighted row, from 1.
    int button_pressed = 0;   ///< The row whose action runs next.
    int nudge = 0;            ///< Which way that press moves a slider.
    bool tatti_can = false;   ///< The stick has been back at its centre, so its next push counts.

    Alarm turning_back{this, &obj_settings_room::turn_back};
    Alarm turning_on{this, &obj_settings_room::turn_on};
    Alarm pressing{this, &obj_settings_room::run_pressed_row};
};

}  // namespace vyx
