#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace vyx::server {

using Clock = std::chrono::steady_clock;

/// Slows a client down: it may try `free_tries` times in a row, and after that once every `cost`. A try is
/// counted when it is made, before it can be judged, so that tries sent at once are counted all the same.
class Throttle {
public:
    /// What guessing a secret is allowed.
    static constexpr int free_guesses = 10;
    static constexpr std::chrono::seconds guess_cost{10};

    explicit Throttle(int free_tries = free_guesses, Clock::duration cost = guess_cost)
        : free_tries_(free_tries), cost_(cost) {}

    /// Whether the client may try once more. If so, the try is counted.
    bool admits(const std::string& client, Clock::time_point now = Clock::now());
    /// Counts a try however many came before.
    void count(const std::string& client, Clock::time_point now = Clock::now());
    /// Takes back one counted try, as for one that succeeded.
    void forgive(const std::string& client);
    /// How long until the client's counted tries are all forgiven.
    Clock::duration owed(const std::string& client, Clock::time_point now = Clock::now());

private:
    /// When the client's tries are forgiven, no earlier than now. Expects the lock held.
    Clock::time_point& forgiven_at(const std::string& client, Clock::time_point now);
    void forget_the_forgiven(Clock::time_point now);

    const int free_tries_;
    const Clock::duration cost_;
    std::mutex mutex_;
    /// When each client's counted tries are all forgiven, by the passing of time.
    std::unordered_map<std::string, Clock::time_point> forgiven_at_;
    Clock::time_point next_pruning_;
};

}  // namespace vyx::server
