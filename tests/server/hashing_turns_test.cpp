#include "server/hashing_turns.hpp"

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "server/harness.hpp"

namespace vyx::server {
namespace {

/// Clients that ask for turns on threads of their own, each giving its turn back at once.
class Askers {
public:
    explicit Askers(HashingTurns& turns) : turns_(turns) {}
    ~Askers() { threads_.clear(); }

    /// Returns once the client waits or has been turned away.
    void ask(const std::string& client) {
        const int settled = turns_.waiting() + turned_away_ + 1;
        threads_.emplace_back([this, client] {
            const HashingTurns::Turn turn = turns_.take(client);
            const std::scoped_lock lock(mutex_);
            (turn ? served_ : away_).push_back(client);
            if (!turn) ++turned_away_;
        });
        ASSERT_TRUE(eventually([&] { return turns_.waiting() + turned_away_ >= settled; }));
    }

    /// In the order in which they had their turns, once all have.
    std::vector<std::string> served() {
        threads_.clear();
        return served_;
    }
    std::vector<std::string> turned_away() {
        const std::scoped_lock lock(mutex_);
        return away_;
    }

private:
    HashingTurns& turns_;
    std::mutex mutex_;
    std::vector<std::string> served_;
    std::vector<std::string> away_;
    std::atomic<int> turned_away_{0};
    std::vector<std::jthread> threads_;
};

TEST(HashingTurns, ACrowdedNetworkWaitsBehindTheOthers) {
    HashingTurns turns;
    Askers askers(turns);
    // The crowd's network has had many turns lately: far more than a slow machine forgives while this runs.
    for (int turn = 0; turn < 60; ++turn) turns.take("198.51.100.1");
    std::optional<HashingTurns::Turn> first(turns.take("198.51.100.1"));
    const HashingTurns::Turn second = turns.take("198.51.100.2");

    for (int member = 3; member < 3 + HashingTurns::most_waiting; ++member)
        askers.ask(fmt::format("198.51.100.{}", member));
    // Each from a network of its own, the second of whose addresses comes behind the first.
    for (const char* other : {"192.0.2.1", "2001:db8:1:100::/64", "2001:db8:1:1ff::/64", "203.0.113.5"})
        askers.ask(other);
    askers.ask("198.51.100.99");
    EXPECT_THAT(askers.turned_away(),
                testing::UnorderedElementsAre("198.51.100.7", "198.51.100.8", "198.51.100.9", "198.51.100.10",
                                              "198.51.100.99"));

    // One turn at a time, so that the order shows.
    first.reset();
    EXPECT_THAT(askers.served(),
                testing::ElementsAre("192.0.2.1", "2001:db8:1:100::/64", "203.0.113.5", "2001:db8:1:1ff::/64",
                                     "198.51.100.3", "198.51.100.4", "198.51.100.5", "198.51.100.6"));
}

TEST(HashingTurns, NetworksOfEqualStandingTakeTurnsAboutAndEachWaitsBehindItsOwn) {
    HashingTurns turns;
    Askers askers(turns);
    std::optional<HashingTurns::Turn> first(turns.take("203.0.113.1"));
    const HashingTurns::Turn second = turns.take("203.0.113.2");

    for (int member = 2; member < 2 + HashingTurns::most_waiting; ++member)
        askers.ask(fmt::format("192.0.2.{}", member));
    askers.ask("198.51.100.1");
    askers.ask("198.51.100.2");
    EXPECT_THAT(askers.turned_away(), testing::UnorderedElementsAre("192.0.2.8", "192.0.2.9"));

    first.reset();
    EXPECT_THAT(askers.served(),
                testing::ElementsAre("192.0.2.2", "198.51.100.1", "192.0.2.3", "198.51.100.2", "192.0.2.4",
                                     "192.0.2.5", "192.0.2.6", "192.0.2.7"));
}

}  // namespace
}  // namespace vyx::server
