#pragma once

namespace vyx {

class obj_level_counter;

/// The bookkeeping of a game, done every few frames: what a new round brings, bosses, medals and rank-ups.
class RoundKeeper {
public:
    explicit RoundKeeper(obj_level_counter& owner) : state(owner) {}

    void tick();
    /// Takes away the bonus of each timed power-up that has run out.
    void expire_power_ups() const;

private:
    void number_map_once();
    void schedule_boss();
    void greet_round();
    void celebrate_tenth_round();
    void regenerate() const;
    void promote() const;

    obj_level_counter& state;
    bool map_numbered = false;
    bool weapon_refresh = true;  ///< The next round's banner restocks the shops.
    int previous_level = 0;      ///< The round at the last tick.
    int last_boss_round = 0;     ///< The latest round that has started a boss fight.
    int last_paid_round = 0;     ///< The latest tenth round that has paid its VYX-Points.
    int cur_cha = 0;             ///< The highest medal of this game, 0 to 4.
};

}  // namespace vyx
