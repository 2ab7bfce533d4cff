#pragma once

#include "playtest/driver.hpp"

namespace vyx {

/// Plays player 1 with keyboard and mouse: it fights, collects, and buys guns and doors.
std::unique_ptr<Pilot> make_autopilot();

/// Hits keys, buttons, sticks and the screen at random, by a generator of its own.
std::unique_ptr<Pilot> make_monkey(std::uint64_t seed);

}  // namespace vyx
