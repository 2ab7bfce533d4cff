#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/throttle.hpp"

namespace vyx::server {

/// Shares out the turns at hashing passwords, which are few, so that no crowd starves the others. Of those
/// who wait, the first to go is whoever's network has had the fewest turns lately, then whoever's own address
/// has, then whoever has fewer of its network waiting ahead of it, then whoever came first. When too many
/// wait, the last of them in that order is turned away, a newcomer included.
class HashingTurns {
public:
    static constexpr int at_once = 2;
    /// Four hashes' time at most, for whoever is first in line.
    static constexpr int most_waiting = 8;
    /// How long a turn counts against its network and address: a crowd that is served on soon owes for
    /// minutes, a player's few turns are soon forgiven.
    static constexpr std::chrono::seconds turn_weight{1};
    /// How long a client turned away keeps its place.
    static constexpr std::chrono::minutes place_kept_for{1};

    /// Held while a password is hashed; none if none could be had.
    class Turn {
    public:
        Turn() = default;
        explicit Turn(HashingTurns& turns) : turns_(&turns) {}
        Turn(Turn&& other) noexcept : turns_(std::exchange(other.turns_, nullptr)) {}
        Turn& operator=(Turn&&) = delete;
        ~Turn() {
            if (turns_) turns_->give_back();
        }

        explicit operator bool() const { return turns_ != nullptr; }

    private:
        HashingTurns* turns_ = nullptr;
    };

    /// Waits for a turn for the client, from `client_key`.
    Turn take(const std::string& client);
    /// How many wait now.
    int waiting();

private:
    enum class Outcome { waiting, granted, turned_away };

    struct Waiter {
        std::string network;
        std::string client;
        Clock::time_point asking_since;
        std::uint64_t arrival;
        Outcome outcome = Outcome::waiting;
    };

    /// Lower goes first.
    struct Standing {
        Clock::duration network_turns;
        Clock::duration client_turns;
        int waiting_ahead;
        Clock::time_point asking_since;
        std::uint64_t arrival;
        auto operator<=>(const Standing&) const = default;
    };

    Standing standing_of(const Waiter& waiter, Clock::time_point now);
    /// The waiter who goes last, or none.
    std::vector<Waiter*>::iterator last_in_line(Clock::time_point now);
    std::vector<Waiter*>::iterator first_in_line(Clock::time_point now);
    void grant(Waiter& waiter);
    void turn_away(Waiter& waiter, Clock::time_point now);
    void give_back();

    std::mutex mutex_;
    std::condition_variable decided_;
    int free_turns_ = at_once;
    std::uint64_t arrivals_ = 0;
    std::vector<Waiter*> waiting_;
    /// The clients turned away that have had no turn since, and when that first happened.
    std::unordered_map<std::string, Clock::time_point> turned_away_;
    Clock::time_point next_pruning_;
    Throttle network_turns_{1, turn_weight};
    Throttle client_turns_{1, turn_weight};
};

}  // namespace vyx::server
