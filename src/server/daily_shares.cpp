/*
 * Keeps a rolling count of the bytes added by each client and each network, all in one map of
 * tallies. The database asks have_room before a write, hold once the size is known, and count
 * after the commit. Since hold adds no bytes, a write that is undone is not counted, though it can
 * leave a share spent. Old hours leave a tally when it is next looked up, and outdated tallies
 * leave in an hourly sweep.
 */
#include "server/daily_shares.hpp"

#include <algorithm>

#include "server/clients.hpp"

namespace vyx::server {
namespace {

/// Counted in whole hours, so that a network's tally holds at most this many entries.
constexpr std::int64_t hours_counted = 25;

std::int64_t hour_of(Clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::hours>(time.time_since_epoch()).count();
}

}  // namespace

bool DailyShares::have_room(const std::string& client, Clock::time_point now) {
    const std::int64_t hour = hour_of(now);
    forget_old_tallies(hour);
    const std::string network = network_key(client);
    // Room for a byte, so that a share that is full has none.
    return holds(client, limits_.client - 1, 0, hour) &&
           (network.empty() || holds(network, limits_.network - 1, 0, hour));
}

bool DailyShares::hold(const std::string& client, std::int64_t bytes, Clock::time_point now) {
    const std::int64_t hour = hour_of(now);
    forget_old_tallies(hour);
    bool held = true;
    // Run for the client and the network alike, even if the first refuses, so that each share that
    // is too small gets marked. With 23 MiB counted against a limit of 24, asking for 2 more marks
    // the share spent, and then even 1 is refused.
    const auto spend_unless_held = [&](const std::string& key, std::int64_t limit) {
        if (holds(key, limit, bytes, hour)) return;
        tallies_[key].spent = true;
        held = false;
    };
    spend_unless_held(client, limits_.client);
    if (const std::string network = network_key(client); !network.empty())
        spend_unless_held(network, limits_.network);
    return held;
}

void DailyShares::count(const std::string& client, std::int64_t bytes, Clock::time_point now) {
    // Freed space arrives as a negative number. Counting it would let a client win back its share
    // by deleting.
    if (bytes <= 0) return;
    const std::int64_t hour = hour_of(now);
    add(client, bytes, hour);
    if (const std::string network = network_key(client); !network.empty()) add(network, bytes, hour);
}

bool DailyShares::holds(const std::string& key, std::int64_t limit, std::int64_t bytes, std::int64_t hour) {
    const Tally* tally = recent(key, hour);
    return !tally || (!tally->spent && tally->bytes + bytes <= limit);
}

DailyShares::Tally* DailyShares::recent(const std::string& key, std::int64_t hour) {
    const auto found = tallies_.find(key);
    if (found == tallies_.end()) return nullptr;
    Tally& tally = found->second;
    // The hours stand oldest first, so everything before the first that counts is outdated. At
    // hour 100 the entries from hour 76 on count, and that of hour 75 goes.
    const auto counting = std::ranges::find_if(
        tally.hours, [hour](const auto& added) { return added.first > hour - hours_counted; });
    // Nothing has aged, so a spent share stays spent; the mark is lifted only when an old hour
    // drops out.
    if (counting == tally.hours.begin()) return &tally;
    for (auto old = tally.hours.begin(); old != counting; ++old) tally.bytes -= old->second;
    tally.hours.erase(tally.hours.begin(), counting);
    tally.spent = false;
    return &tally;
}

void DailyShares::add(const std::string& key, std::int64_t bytes, std::int64_t hour) {
    Tally& tally = tallies_[key];
    // Additions within the same hour share the last entry, and a new hour is appended, which keeps
    // the order that recent relies on.
    if (tally.hours.empty() || tally.hours.back().first != hour) tally.hours.emplace_back(hour, 0);
    tally.hours.back().second += bytes;
    tally.bytes += bytes;
}

void DailyShares::forget_old_tallies(std::int64_t hour) {
    // One sweep an hour is enough, and spares the other calls a walk over the whole map. The last
    // entry is the newest, so a tally goes only when none of its hours counts any more.
    if (hour < next_forgetting_) return;
    std::erase_if(tallies_, [hour](const auto& entry) {
        const Tally& tally = entry.second;
        return tally.hours.empty() || tally.hours.back().first <= hour - hours_counted;
    });
    next_forgetting_ = hour + 1;
}

}  // namespace vyx::server
