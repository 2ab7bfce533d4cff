#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/throttle.hpp"

namespace vyx::server {

/// What each client has added to the database in the last day, so that no few of them fill it. A client is
/// whom `client_key` names; its network, from `network_key`, has a share of its own that all of its clients
/// draw on together. What was added counts for a day and up to an hour more. Not for more than one thread at
/// once.
class DailyShares {
public:
    struct Limits {
        std::int64_t client;
        std::int64_t network;
    };
    static constexpr std::int64_t mebibyte = 1024 * 1024;
    /// An address's day holds all of one account's maps; a network's is small enough that the default storage
    /// outlasts a month of one and a day of a hundred, even spread over all of their addresses.
    static constexpr Limits default_limits{.client = 24 * mebibyte, .network = 32 * mebibyte};

    explicit DailyShares(Limits limits = default_limits) : limits_(limits) {}

    /// Whether the client's share and its network's have room left.
    bool have_room(const std::string& client, Clock::time_point now = Clock::now());
    /// Whether `bytes` more fit in the client's share and in its network's. A share that they would not fit
    /// is spent: it has no room for anything until some of what it holds stops counting.
    bool hold(const std::string& client, std::int64_t bytes, Clock::time_point now = Clock::now());
    /// Counts what the client has added; nothing for what it has freed.
    void count(const std::string& client, std::int64_t bytes, Clock::time_point now = Clock::now());

private:
    /// What a client or network added in each hour that still counts, the oldest first.
    struct Tally {
        std::vector<std::pair<std::int64_t, std::int64_t>> hours;
        std::int64_t bytes = 0;
        bool spent = false;
    };

    /// Whether the share of a client or network holds `bytes` more, and is not spent.
    bool holds(const std::string& key, std::int64_t limit, std::int64_t bytes, std::int64_t hour);
    /// The tally of what was added lately, now that older hours no longer count; none for nothing added.
    Tally* recent(const std::string& key, std::int64_t hour);
    void add(const std::string& key, std::int64_t bytes, std::int64_t hour);
    void forget_old_tallies(std::int64_t hour);

    const Limits limits_;
    std::unordered_map<std::string, Tally> tallies_;
    std::int64_t next_forgetting_ = 0;
};

}  // namespace vyx::server
