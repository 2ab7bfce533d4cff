#pragma once

namespace vyx {

/// The numbers travel in packets.
enum class ZombieKind {
    civil = 0,
    runner = 1,
    fat = 2,
    doctor = 3,  ///< Steals money instead of biting.
    swat = 4,
    mummy = 6,
    header = 8,  ///< Walks, and then goes on as a jumping head.
    rover = 9,
    tank = 10,
};

// Rounds with a cast of their own.
inline constexpr int doctor_round = 15;
inline constexpr int header_round = 25;
inline constexpr int jumping_heads_round = 26;
inline constexpr int rare_round = 35;

/// These have the boss music whether or not a tank is due.
constexpr bool always_has_boss_music(int round) {
    return round == jumping_heads_round || round == rare_round;
}

double roll_jumping_head_speed();

/// A random place in a list of `size` things. The first comes up one and a half times as often as those in
/// the middle, and the last half as often.
int pick_favouring_first(int size);

}  // namespace vyx
