#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace vyx::server {

using Clock = std::chrono::steady_clock;

/// Slows guessing down: a client may fail `free_failures` times in a row, and after that once every `cost`.
class Throttle {
public:
    static constexpr int free_failures = 10;
    static constexpr std::chrono::seconds cost{10};

    bool allows(const std::string& client, Clock::time_point now = Clock::now()) const;
    void count_failure(const std::string& client, Clock::time_point now = Clock::now());

private:
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Clock::time_point> forgiven_at_;
    Clock::time_point next_pruning_;
};

}  // namespace vyx::server
