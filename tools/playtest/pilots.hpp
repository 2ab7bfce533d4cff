#pragma once

#include "playtest/driver.hpp"

namespace vyx {

/// Hits keys, buttons, sticks and the screen at random, by a generator of its own.
std::unique_ptr<Pilot> make_monkey(std::uint64_t seed);

}  // namespace vyx
