#pragma once

#include <utility>

#include "game/rounds/zombie_body.hpp"

namespace vyx {

/// One of the host's zombies as a joiner shows it. It bleeds and burns here, but only the host can hurt it.
class obj_ghost_zombie final : public ZombieBody {
public:
    /// It has bitten player 1, who may be bitten again in that many frames.
    void rest_after_bite(double frames);

    /// True for the first caller only, and for the header once in each of its lives.
    bool claim_kill() { return !std::exchange(is_walking_header() ? body_claimed : kill_claimed, true); }

private:
    bool kill_claimed = false;
    bool body_claimed = false;
};

}  // namespace vyx
