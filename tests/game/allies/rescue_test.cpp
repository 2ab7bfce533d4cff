// Bots in the six maps.

#include "allies_test.hpp"
#include "game/rooms.hpp"
#include "game/rounds/spawning.hpp"
#include "game/world/door.hpp"

namespace vyx {
namespace {

// Runs on each built-in map, with its own doors and spawn places instead of the bare arena.
class BotsInMap : public AlliesTest, public testing::WithParamInterface<RoomId> {};

TEST_P(BotsInMap, FightTheFirstRoundsForAnIdlePlayer) {
    start(GetParam(), GameMode::carnage, 3);
    set_invulnerable(true);
    EXPECT_TRUE(step_until([] { return global().level >= 3; }, 180 * room().speed));
    EXPECT_FALSE(global().ask_question) << "a bot has left the map";
}

TEST_P(BotsInMap, ReviveThePlayerWhereverZombiesCanAppear) {
    // This first start only serves to read the spawn places. Their positions are copied out
    // because each later start builds the map anew.
    start(GetParam());
    std::vector<Vec2> places;
    for (const obj_spawn_place& place : each<obj_spawn_place>()) {
        if (place.x > edge_strip && place.x < room().width - edge_strip) places.push_back(place.position());
    }
    ASSERT_FALSE(places.empty());

    bool slow = false;
    for (const Vec2 place : places) {
        slow = !slow;
        // Stored before the start that is to use it. Places alternate: 30 for the first, 60 for
        // the second.
        store("settings", "fps_lock", slow ? 30 : 60);
        start(GetParam(), GameMode::carnage, 3);
        // Without spawners and doors, only the way to the player is tested.
        destroy_all<obj_zombie_spawn>();
        destroy_all<obj_door>();
        player1().move_to(place);
        player1().hp = 0;
        step_until([] { return player1().standing() || player1().died; });
        EXPECT_TRUE(player1().standing()) << "at " << place.x << ", " << place.y;
    }
}

INSTANTIATE_TEST_SUITE_P(All, BotsInMap, testing::ValuesIn(builtin_maps));

}  // namespace
}  // namespace vyx
