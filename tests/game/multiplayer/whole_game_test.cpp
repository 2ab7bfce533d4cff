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
    const auto agrees = [&](Peer& peer) {
        return peer.globals().level == host->globals().level &&
               peer.count<obj_door>() == host->count<obj_door>() &&
               peer.count<ZombieBody>() == host->count<obj_zombie>();
    };
    step(60);
    EXPECT_TRUE(until([&] { return std::ranges::all_of(peers, agrees); }, 90));
    for (const int slot : roster_slots) EXPECT_GT(bob->slot(slot).kills, 0) << slot;
}

INSTANTIATE_TEST_SUITE_P(OnALanAndOnline, FourPlayers, testing::Values(Transport::lan, Transport::relay));

}  // namespace
}  // namespace vyx
