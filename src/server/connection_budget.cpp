/*
 * Counts open web and relay connections against one capacity. Each admitted connection gets a
 * Ticket, which gives its place back when it is destroyed or assigned over. Both counts are read
 * and changed under the mutex, and a ticket shares ownership of the budget, so the budget is still
 * there for the last release.
 */
#include "server/connection_budget.hpp"

#include <algorithm>
#include <utility>

#include <sys/resource.h>

namespace vyx::server {

ConnectionBudget::Ticket& ConnectionBudget::Ticket::operator=(Ticket&& other) noexcept {
    if (this != &other) {
        // The place held so far goes back before relayed_ is overwritten, or the wrong count would
        // drop.
        if (budget_) budget_->release(relayed_);
        budget_ = std::move(other.budget_);
        relayed_ = other.relayed_;
    }
    return *this;
}

ConnectionBudget::Ticket::~Ticket() {
    if (budget_) budget_->release(relayed_);
}

ConnectionBudget::ConnectionBudget(std::size_t capacity, std::size_t kept_for_relay)
    : capacity_(capacity), kept_for_relay_(std::min(kept_for_relay, capacity / 2)) {}

std::shared_ptr<ConnectionBudget> ConnectionBudget::of_this_process(std::size_t kept_for_relay) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::make_shared<ConnectionBudget>();
    const std::size_t descriptors = limit.rlim_cur;
    // A limit of 1024 descriptors leaves 864 connections; one of 160 or fewer leaves none, where a
    // bare subtraction would wrap.
    return std::make_shared<ConnectionBudget>(
        descriptors > other_descriptors ? descriptors - other_descriptors : 0, kept_for_relay);
}

ConnectionBudget::Ticket ConnectionBudget::admit_web() {
    const std::scoped_lock lock(mutex_);
    // With a capacity of 100 and 30 kept, the web may hold 70 while the relay has 10, but only 50
    // once the relay has 50.
    if (web_ + std::max(relay_, kept_for_relay_) >= capacity_) return {};
    ++web_;
    return {shared_from_this(), false};
}

ConnectionBudget::Ticket ConnectionBudget::admit_relay() {
    const std::scoped_lock lock(mutex_);
    if (web_ + relay_ >= capacity_) return {};
    ++relay_;
    return {shared_from_this(), true};
}

bool ConnectionBudget::relay_has_room(std::size_t connections) {
    const std::scoped_lock lock(mutex_);
    // Nothing is reserved by asking, so admit_relay can still refuse afterwards.
    return web_ + relay_ + connections <= capacity_;
}

void ConnectionBudget::release(bool relayed) {
    const std::scoped_lock lock(mutex_);
    --(relayed ? relay_ : web_);
}

}  // namespace vyx::server
