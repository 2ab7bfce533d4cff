/*
 * Limits tries by client with one stored time for each, when all its tries will be forgiven. A try
 * moves that time on by cost_ and forgive moves it back, all under one mutex.
 */
#include "server/throttle.hpp"

#include <algorithm>

namespace vyx::server {

bool Throttle::admits(const std::string& client, Clock::time_point now) {
    const std::scoped_lock lock(mutex_);
    Clock::time_point& forgiven = forgiven_at(client, now);
    // With 3 free tries at a minute each, three at once put the time 3 minutes ahead; a fourth
    // finds 3 > 2 and is refused, at no cost, until a minute has passed.
    if (forgiven - now > (free_tries_ - 1) * cost_) return false;
    forgiven += cost_;
    return true;
}

void Throttle::count(const std::string& client, Clock::time_point now) {
    const std::scoped_lock lock(mutex_);
    forgiven_at(client, now) += cost_;
}

void Throttle::forgive(const std::string& client) {
    const std::scoped_lock lock(mutex_);
    const auto found = forgiven_at_.find(client);
    // May fall before now; forgiven_at lifts it again, so no credit builds up.
    if (found != forgiven_at_.end()) found->second -= cost_;
}

Clock::duration Throttle::owed(const std::string& client, Clock::time_point now) {
    const std::scoped_lock lock(mutex_);
    forget_the_forgiven(now);
    const auto found = forgiven_at_.find(client);
    return found == forgiven_at_.end() ? Clock::duration{} : std::max(found->second - now, Clock::duration{});
}

Clock::time_point& Throttle::forgiven_at(const std::string& client, Clock::time_point now) {
    // Pruned before the lookup, so that the returned reference is not erased. The caller keeps
    // mutex_ while using it.
    forget_the_forgiven(now);
    Clock::time_point& forgiven = forgiven_at_[client];
    forgiven = std::max(forgiven, now);
    return forgiven;
}

void Throttle::forget_the_forgiven(Clock::time_point now) {
    if (now < next_pruning_) return;
    // A time already past means the same as no entry, so erasing it changes no answer.
    std::erase_if(forgiven_at_, [now](const auto& entry) { return entry.second <= now; });
    next_pruning_ = now + cost_;
}

}  // namespace vyx::server
