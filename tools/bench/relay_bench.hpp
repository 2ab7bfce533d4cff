#pragma once

#include <chrono>
#include <cstdint>

namespace vyx::bench {

struct RelayLoad {
    int games = 250;
    std::chrono::seconds duration{10};
};

struct RelayFigures {
    RelayLoad load;
    std::int64_t delivered = 0;
    std::int64_t lost = 0;
    double cores = 0;  ///< The relay's processor time over the time that passed.
    double median_delay_ms = 0;
    double p99_delay_ms = 0;
};

/// Plays four-player games through one real relay on loopback, each at the packet rates of a busy round. A
/// delay runs from one peer's send to the other's read, so it includes the waits of the thread that plays
/// them all.
RelayFigures measure_relay(RelayLoad load = {});

}  // namespace vyx::bench
