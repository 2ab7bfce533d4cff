/*
 * Hands out password-hashing turns under one mutex. A caller of take either gets a free turn at
 * once or leaves a pointer to its own Waiter in waiting_ and sleeps until another thread, or take
 * itself, sets its outcome. Destroying a Turn that holds one runs give_back, which passes it
 * straight to the first in line, so a turn is free only while nobody waits.
 */
#include "server/hashing_turns.hpp"

#include <algorithm>

#include "server/clients.hpp"

namespace vyx::server {

HashingTurns::Turn HashingTurns::take(const std::string& client) {
    std::unique_lock lock(mutex_);
    const Clock::time_point now = Clock::now();
    const auto turned_away = turned_away_.find(client);
    // A client turned away before resumes with the time it first asked, which beats later askers
    // once the turn counts and waiting_ahead are equal.
    Waiter waiter{.network = network_key(client),
                  .client = client,
                  .asking_since = turned_away == turned_away_.end() ? now : turned_away->second,
                  .arrival = arrivals_++};
    if (free_turns_ > 0) {
        grant(waiter);
        return Turn(*this);
    }
    // The pointer is to this call's stack. Whoever sets the outcome also erases the pointer before
    // releasing the mutex, so none is left when take returns.
    waiting_.push_back(&waiter);
    if (std::ssize(waiting_) > most_waiting) {
        // The ninth waiter forces one out. If that is the caller itself, the wait below ends at
        // once.
        const auto last = last_in_line(now);
        turn_away(**last, now);
        waiting_.erase(last);
        // All waiters share one condition variable, so waking just one could wake the wrong one.
        decided_.notify_all();
    }
    decided_.wait(lock, [&] { return waiter.outcome != Outcome::waiting; });
    return waiter.outcome == Outcome::granted ? Turn(*this) : Turn();
}

int HashingTurns::waiting() {
    const std::scoped_lock lock(mutex_);
    return static_cast<int>(waiting_.size());
}

HashingTurns::Standing HashingTurns::standing_of(const Waiter& waiter, Clock::time_point now) {
    // Of three waiters from one network the counts are 0, 1 and 2, so equally served networks take
    // turns instead of emptying one queue first.
    const auto ahead = std::ranges::count_if(waiting_, [&](const Waiter* other) {
        return other->network == waiter.network && other->arrival < waiter.arrival;
    });
    return {.network_turns = network_turns_.owed(waiter.network, now),
            .client_turns = client_turns_.owed(waiter.client, now),
            .waiting_ahead = static_cast<int>(ahead),
            .asking_since = waiter.asking_since,
            .arrival = waiter.arrival};
}

std::vector<HashingTurns::Waiter*>::iterator HashingTurns::last_in_line(Clock::time_point now) {
    return std::ranges::max_element(waiting_, {},
                                    [&](const Waiter* waiter) { return standing_of(*waiter, now); });
}

std::vector<HashingTurns::Waiter*>::iterator HashingTurns::first_in_line(Clock::time_point now) {
    return std::ranges::min_element(waiting_, {},
                                    [&](const Waiter* waiter) { return standing_of(*waiter, now); });
}

void HashingTurns::grant(Waiter& waiter) {
    --free_turns_;
    waiter.outcome = Outcome::granted;
    const Clock::time_point now = Clock::now();
    network_turns_.count(waiter.network, now);
    client_turns_.count(waiter.client, now);
    turned_away_.erase(waiter.client);
}

void HashingTurns::turn_away(Waiter& waiter, Clock::time_point now) {
    waiter.outcome = Outcome::turned_away;
    if (now >= next_pruning_) {
        std::erase_if(turned_away_,
                      [now](const auto& entry) { return entry.second + place_kept_for <= now; });
        next_pruning_ = now + place_kept_for;
    }
    // An entry already there keeps its time.
    turned_away_.try_emplace(waiter.client, waiter.asking_since);
}

void HashingTurns::give_back() {
    const std::scoped_lock lock(mutex_);
    // With someone waiting, grant takes this turn back under the same lock, so a newcomer cannot
    // slip in between.
    ++free_turns_;
    if (waiting_.empty()) return;
    const auto first = first_in_line(Clock::now());
    grant(**first);
    waiting_.erase(first);
    decided_.notify_all();
}

}  // namespace vyx::server
