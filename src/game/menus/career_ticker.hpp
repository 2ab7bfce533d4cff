#pragma once

#include <array>
#include <string>

#include "engine/scene/entity.hpp"

namespace vyx {

/// The shots and hits of all games.
struct ShotRecord {
    int shots = 1;
    int hits = 1;
};

/// From the profile, which is put right if it holds more hits than shots.
ShotRecord read_shot_record();

/// The rank panel's figure: ten points off for each miss to a hit.
double rated_accuracy(const ShotRecord& record);

/// Of blood.
inline constexpr double gallons_per_kill = 237.43;

/// Types the player's lifetime figures into a corner of the menus, a line at a time.
class obj_menu_achievements final : public Entity {
    static constexpr int figure_lines = 6;
    static constexpr int gamepad_line = figure_lines;

    void on_create() override;
    void on_draw() override;
    void type_character();
    void start_next_line();

    std::array<std::string, figure_lines + 1> a_texti;  ///< The lines.
    int cha_id = 0;                                     ///< The line on show.
    int typed = 0;                                      ///< How many of its characters are out.
    bool fade = false;                                  ///< It is complete.

    Alarm typing{this, &obj_menu_achievements::type_character};
    Alarm resting{this, &obj_menu_achievements::start_next_line};
};

}  // namespace vyx
