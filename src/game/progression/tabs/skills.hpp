#pragma once

#include "game/progression/tab.hpp"

namespace vyx {

/// In the order of `Skill`, from 0.
std::string_view skill_name(int index);

/// Spends skill points on the eight skills, which it lists five at a time.
class obj_skills_shower final : public Tab {
    void on_step() override;
    void on_draw() override;
    void slide() override;
    void read_pointer() override;
    void read_pad() override;

    bool can_scroll(int way) const;
    void scroll(int way);
    void move_cursor(int way);
    Vec2 arrow_place(int way) const;
    void draw_row(int row, double alpha) const;

    int first = 0;          ///< The skill in the top row, from 0.
    int cursor = 0;         ///< The pad's row.
    double fade_above = 0;  ///< Of the skill that has just left the list.
    double fade_below = 0;
};

}  // namespace vyx
