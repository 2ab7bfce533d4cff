#pragma once

namespace vyx {

class Driver;
class LocalPlayer;
struct GuardedValues;

/// What the players have to spend and to show for their play: the cash of a map, and the rank, experience and
/// VYX-Points of the profile. Anyone reads it; only the routines named here change it, each by its own rules,
/// so that a change made anywhere else does not compile.
class Balance {
public:
    Balance() = default;
    Balance(const Balance&) = delete;
    Balance& operator=(const Balance&) = delete;  // A copy put back would be a write around the routines.

    double money() const { return money_; }    ///< Player 1's. The HUD rounds it every frame.
    double money2() const { return money2_; }  ///< Player 2's.
    int rank_level() const { return rank_level_; }
    int rank_xp() const { return rank_xp_; }
    int vyx_points() const { return vyx_points_; }

private:
    // Cash.
    friend void scr_add_money(double amount);  // Player 1's gains.
    friend class LocalPlayer;                  // Either player's gains, payments and losses.
    friend void start_purses(double amount);   // A map's start.
    friend void clear_debts();                 // The round controller's tick.
    friend int round_purse(int purse);         // The HUD's, every frame.

    // The profile's. Each of these but the load stores what it changes.
    friend void scr_get_xp(int amount);        // Experience for play, with the limits of practice.
    friend void promote_rank();                // A rank up.
    friend void trade_ranks(int levels);       // Ranks given for an overkill bonus.
    friend void award_vyx_points(int amount);  // VYX-Points earned and spent.
    friend void restore_balance(const GuardedValues& values);  // The profile's load and reset.

    friend class Driver;  // Its short cuts to a situation, for scripts and tests.

    double money_ = 0;  // Either purse may carry fractions between frames.
    double money2_ = 0;
    int rank_level_ = 1;
    int rank_xp_ = 2;
    int vyx_points_ = 0;
};

}  // namespace vyx
