/*
 * Plays whole multiplayer games, once over a LAN and once through a relay, and checks that the
 * other machines end up with what the host has. The relay, where one is used, starts before the
 * party gathers, and the map starts only after that.
 */
#include "game/multiplayer/ghost_zombie.hpp"
#include "game/rounds/zombie.hpp"
#include "game/world/door.hpp"
#include "party.hpp"
#include "playtest/pilots.hpp"

namespace vyx {
namespace {

constexpr int city = 2;

class FourPlayers : public Party, public testing::WithParamInterface<Transport> {};

TEST_P(FourPlayers, AgreeThroughFiveRounds) {
    if (GetParam() == Transport::relay) start_relay();
    gather();
    start_map(city);
    for (Peer& peer : peers) peer.set_pilot(make_autopilot());
    ASSERT_TRUE(until(
        *host, [] { return global().level == 2; }, 3000));

    Peer& late = join("Cy");
    ASSERT_TRUE(until(late, [] { return in_room(map_city); }));
    late.set_invulnerable(true);
    late.set_pilot(make_autopilot());
    ASSERT_TRUE(until(
        *host, [] { return global().level == 6; }, 15000));

    for (Peer& peer : peers) peer.set_pilot(nullptr);
    // Zombies are compared across two types: a peer's ZombieBody count must equal the host's
    // obj_zombie count.
    const auto agrees = [&](Peer& peer) {
        return peer.globals().level == host->globals().level &&
               peer.count<obj_door>() == host->count<obj_door>() &&
               peer.count<ZombieBody>() == host->count<obj_zombie>();
    };
    // Without pilots the machines get 60 steps to settle, then a further limit of 90 in which all
    // must agree at the same moment.
    step(60);
    EXPECT_TRUE(until([&] { return std::ranges::all_of(peers, agrees); }, 90));
    for (const int slot : roster_slots) EXPECT_GT(bob->slot(slot).kills, 0) << slot;
}

// A machine that stalls as the game starts reaches the map after the host has made its first zombies.
TEST_P(FourPlayers, OneWhoReachesTheMapLateSeesTheZombiesMadeBeforeHim) {
    if (GetParam() == Transport::relay) start_relay();
    gather();
    ann->frozen = true;
    start_map(city);
    ASSERT_GT(host->count<obj_zombie>(), 0);
    // Ann thaws only once the host is known to have a zombie, so the check cannot pass with zero
    // on both sides.
    ann->frozen = false;
    ASSERT_TRUE(until(*ann, [] { return in_room(map_city); }));
    EXPECT_TRUE(until([&] { return ann->count<obj_ghost_zombie>() == host->count<obj_zombie>(); }, 10));
}

INSTANTIATE_TEST_SUITE_P(OnALanAndOnline, FourPlayers, testing::Values(Transport::lan, Transport::relay));

}  // namespace
}  // namespace vyx
