#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/throttle.hpp"

namespace vyx::server {

/// What each network has added to the database in the last day, so that no few of them fill it. A network is
/// whom `client_key` names; the wider network around it, an IPv4 /24 or an IPv6 /48, which one subscriber or
/// one rented server may hold whole, has a share of its own that all of its networks draw on together. What
/// was added counts for a day and up to an hour more. Not for more than one thread at once.
class DailyShares {
public:
    struct Limits {
        std::int64_t network;
        std::int64_t wider;
    };
    static constexpr std::int64_t mebibyte = 1024 * 1024;
    /// An address's day holds all of one account's maps; a wider network's is small enough that the default
    /// storage outlasts a month of one and a day of a hundred, even spread over all of their addresses.
    static constexpr Limits default_limits{.network = 24 * mebibyte, .wider = 32 * mebibyte};

    explicit DailyShares(Limits limits = default_limits) : limits_(limits) {}

    /// Whether the client's network and the wider one have something of their day's share left.
    bool have_room(const std::string& client, Clock::time_point now = Clock::now());
    /// Counts what the client has added; nothing for what it has freed.
    void count(const std::string& client, std::int64_t bytes, Clock::time_point now = Clock::now());

private:
    /// What a network added in each hour that still counts, the oldest first.
    struct Tally {
        std::vector<std::pair<std::int64_t, std::int64_t>> hours;
        std::int64_t bytes = 0;
    };

    /// What the network has added lately; 0 for one that has added nothing.
    std::int64_t added(const std::string& network, std::int64_t hour);
    void add(const std::string& network, std::int64_t bytes, std::int64_t hour);
    void forget_old_tallies(std::int64_t hour);

    const Limits limits_;
    std::unordered_map<std::string, Tally> tallies_;
    std::int64_t next_forgetting_ = 0;
};

/// The IPv4 /24 or IPv6 /48 around a network that `client_key` names; empty for one that is no address.
std::string wider_network(std::string_view client);

}  // namespace vyx::server
