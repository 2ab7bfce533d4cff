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

}  // namespace vyx
