#pragma once

#include <array>

#include "game/rounds/power_ups.hpp"

namespace vyx {

class obj_level_counter;

/// The two top corners: zombies or score, experience and power-ups on the left; ammunition and money on the
/// right.
class Panels {
public:
    explicit Panels(const obj_level_counter& owner);

    /// Sets the XP bar to the rank's real progress.
    void refresh_xp();
    /// Nudges it until the next refresh.
    void bump_xp() { ++draw_prosent; }
    /// Has a timed power-up's icon grow in again.
    void grow_icon(PowerUp kind);

    void advance();
    void draw() const;
    void draw_ammo_warning() const;

private:
    /// A number that closes in on a purse, with an icon that pops while it moves.
    struct MoneyCounter {
        void follow(int purse);

        int amount = 0;
        double scale = 1.1;
    };

    struct TimedIcon {
        PowerUp kind;
        int frame;
        const int& seconds;
        int shown_from;  ///< The lowest count at which it is drawn.
        double prize_scale = 0;
        double fade_scale = 0;
    };

    void draw_zombie_count() const;
    void draw_xp_bar() const;
    void draw_power_ups() const;
    void draw_money() const;

    const obj_level_counter& state;
    std::array<TimedIcon, 3> icons;
    std::array<MoneyCounter, 2> money;  ///< By view.
    int z_head_amount = 0;              ///< The zombie count in the last frame.
    double z_head_scale = 1.2;
    double ammo_alpha = 1;
    int draw_prosent = 0;  ///< The experience that the bar shows.
    int size = 1;          ///< The experience that fills it.
};

}  // namespace vyx
