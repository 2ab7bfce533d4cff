#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vyx {

class obj_settings_room;

enum class OptionPage { general, controls, profile, audio };
inline constexpr int option_page_count = 4;

enum class OptionType { toggle, button, slider, value, arrow_up, arrow_down };

/// One row of the options screen, as it stands in this frame.
struct OptionRow {
    std::string_view label;
    OptionType type = OptionType::button;
    double level = 0;  ///< A toggle's 0 or 1, or a slider's gain.
    std::string value;
    /// A slider is told whether to go down (-1) or up (1), or to stay.
    std::function<void(int nudge)> press;
};

/// What a page offers on this device, scrolled as the screen has it: seven rows at the most.
std::vector<OptionRow> option_rows(OptionPage page, obj_settings_room& screen);

}  // namespace vyx
