#include "server/throttle.hpp"

#include <algorithm>

namespace vyx::server {

bool Throttle::allows(const std::string& client, Clock::time_point now) const {
    const std::scoped_lock lock(mutex_);
    const auto found = forgiven_at_.find(client);
    return found == forgiven_at_.end() || found->second - now <= (free_failures - 1) * cost;
}

void Throttle::count_failure(const std::string& client, Clock::time_point now) {
    const std::scoped_lock lock(mutex_);
    if (now >= next_pruning_) {
        std::erase_if(forgiven_at_, [now](const auto& entry) { return entry.second <= now; });
        next_pruning_ = now + cost;
    }
    Clock::time_point& forgiven_at = forgiven_at_[client];
    forgiven_at = std::max(forgiven_at, now) + cost;
}

}  // namespace vyx::server
