#include "server/daily_shares.hpp"

#include <algorithm>

#include <arpa/inet.h>
#include <fmt/format.h>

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
    const std::string wider = wider_network(client);
    return added(client, hour) < limits_.network && (wider.empty() || added(wider, hour) < limits_.wider);
}

void DailyShares::count(const std::string& client, std::int64_t bytes, Clock::time_point now) {
    if (bytes <= 0) return;
    const std::int64_t hour = hour_of(now);
    add(client, bytes, hour);
    if (const std::string wider = wider_network(client); !wider.empty()) add(wider, bytes, hour);
}

std::int64_t DailyShares::added(const std::string& network, std::int64_t hour) {
    const auto found = tallies_.find(network);
    if (found == tallies_.end()) return 0;
    Tally& tally = found->second;
    const auto counting = std::ranges::find_if(
        tally.hours, [hour](const auto& added) { return added.first > hour - hours_counted; });
    for (auto old = tally.hours.begin(); old != counting; ++old) tally.bytes -= old->second;
    tally.hours.erase(tally.hours.begin(), counting);
    return tally.bytes;
}

void DailyShares::add(const std::string& network, std::int64_t bytes, std::int64_t hour) {
    Tally& tally = tallies_[network];
    if (tally.hours.empty() || tally.hours.back().first != hour) tally.hours.emplace_back(hour, 0);
    tally.hours.back().second += bytes;
    tally.bytes += bytes;
}

void DailyShares::forget_old_tallies(std::int64_t hour) {
    if (hour < next_forgetting_) return;
    std::erase_if(tallies_, [hour](const auto& entry) {
        const Tally& tally = entry.second;
        return tally.hours.empty() || tally.hours.back().first <= hour - hours_counted;
    });
    next_forgetting_ = hour + 1;
}

std::string wider_network(std::string_view client) {
    std::string address(client.substr(0, client.find('/')));
    char written[INET6_ADDRSTRLEN] = {};
    if (in_addr bytes{}; inet_pton(AF_INET, address.c_str(), &bytes) == 1) {
        bytes.s_addr &= htonl(0xffffff00);
        return fmt::format("{}/24", inet_ntop(AF_INET, &bytes, written, sizeof written));
    }
    if (in6_addr bytes{}; inet_pton(AF_INET6, address.c_str(), &bytes) == 1) {
        std::fill(std::begin(bytes.s6_addr) + 6, std::end(bytes.s6_addr), 0);
        return fmt::format("{}/48", inet_ntop(AF_INET6, &bytes, written, sizeof written));
    }
    return "";
}

}  // namespace vyx::server
