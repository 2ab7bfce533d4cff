#pragma once

namespace vyx {

class obj_level_counter;

/// Takes a second off a CHALLENGE, and plays what its script has for the new reading.
void run_challenge_clock(obj_level_counter& state);

}  // namespace vyx
