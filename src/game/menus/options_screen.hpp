#pragma once

#include <optional>

#include "game/menus/key_capture.hpp"
#include "game/menus/option_pages.hpp"
#include "game/menus/tabbed_screen.hpp"

namespace vyx {

/// The options: four tabs over a column of rows. Every change is stored at once.
class obj_settings_room final : public TabbedScreen {
public:
    int option_scroll = 0;
    std::optional<KeyCapture> capture;

private:
    void on_step() override;
    void on_draw() override;

    std::span<const std::string_view> tab_names() const override;
    int row_count() override;
    void run_row(int row) override;
    void on_page_shown() override { option_scroll = 0; }

    OptionPage shown() const { return static_cast<OptionPage>(cur_page()); }
    void read_scheme_pictures();
    void read_slider_keys();

    bool shows_scheme_pictures() const;
    void draw_row(int number, const OptionRow& row) const;
    void draw_scheme_pictures() const;

    int nudge = 0;  ///< Which way the latest press moves a slider.
};

}  // namespace vyx
