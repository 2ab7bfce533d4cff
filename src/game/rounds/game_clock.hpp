#pragma once

#include "game/core/guard.hpp"

namespace vyx {

class obj_level_counter;

/// What a game does once a second: it runs the countdowns, adds to the play time and saves the profile.
class GameClock {
public:
    explicit GameClock(obj_level_counter& owner);

    void pass_second();
    /// Renews the guard file, if VYX-Points, experience or rank have changed since the last time.
    void secure_save();
    /// That, and the kills and the play time.
    void autosave();

private:
    void count_down_streak();
    void watch_idle_player();

    obj_level_counter& state;
    GuardedValues saved;
    int prev_saved = 0;  ///< Seconds since the guard file was renewed.
};

}  // namespace vyx
