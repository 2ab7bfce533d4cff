// Every built-in map, walked with the figures' own box and speeds.

#include <algorithm>
#include <set>
#include <unordered_set>

#include <fmt/core.h>

#include "game/maps/survey.hpp"
#include "game/player/player.hpp"
#include "game/rounds/spawning.hpp"
#include "game/world/blocks.hpp"
#include "game/world/door.hpp"
#include "game/world/fridge.hpp"
#include "game/world/machines.hpp"
#include "game/world/pickups.hpp"
#include "game/world/secrets.hpp"
#include "game/world/wall_buys.hpp"
#include "playtest/pilots.hpp"
#include "support/game_test.hpp"

namespace vyx {
namespace {

struct MapPlan {
    RoomId id;
    const char* name;
    int doors;
    int green_doors;
    int phones;
};

std::ostream& operator<<(std::ostream& out, const MapPlan& plan) {
    return out << plan.name;
}

constexpr MapPlan plans[] = {
    {map_test, "hospital", 9, 1, 1}, {map_city, "city", 10, 1, 1}, {map_factory, "mall", 12, 1, 1},
    {map_arise, "arise", 13, 1, 0},  {map_area, "area", 14, 2, 0}, {map_homerun, "homerun", 10, 2, 0},
};

const Gates all_open = Gates().set();

Box around(Box box, double margin) {
    return {box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
}

/// Whether a spawn point works while the player stands there.
bool out_of_sight(Vec2 spawn, Vec2 player) {
    constexpr double strip = 170;
    const double right_strip = find<obj_player>()->xstart > room().width / 2 ? strip : 0;
    const double left =
        std::clamp(player.x - view().width / 2, strip, room().width - view().width - right_strip);
    const double top = std::clamp(player.y - view().height / 2, 0.0, room().height - view().height);
    return spawn.x < left || spawn.x > left + view().width || spawn.y < top - 128 ||
           spawn.y > top + view().height + 128;
}

class Layout : public GameTest, public testing::WithParamInterface<MapPlan> {
protected:
    Layout() {
        start(GetParam().id);
        destroy_all<obj_challenge_block>();
        survey.emplace();
        home = survey->spot_below(find<obj_player>()->position()).value();
    }

    /// Every set of gates that a player can have opened.
    std::vector<Gates> stages() const {
        std::vector<Gates> found{Gates()};
        std::unordered_set<Gates> seen;
        for (std::size_t next = 0; next < found.size(); ++next) {
            const Gates open = found[next];
            const Spots reach = survey->player_reach(home, open);
            for (std::size_t gate = 0; gate < survey->gates().size(); ++gate) {
                const Gates wider = Gates(open).set(gate);
                if (open[gate] || seen.contains(wider) || !stands_at(reach, survey->gates()[gate])) continue;
                seen.insert(wider);
                found.push_back(wider);
            }
        }
        return found;
    }

    bool stands_at(const Spots& reach, const Survey::Gate& gate) const {
        const Box beside = around(gate.box, 32);
        for (std::size_t spot = 0; spot < reach.size(); ++spot) {
            const Vec2 at = survey->spots()[spot];
            if (reach[spot] && at.x > beside.left && at.x < beside.right && at.y >= beside.top &&
                at.y < gate.box.bottom)
                return true;
        }
        return false;
    }

    /// The spots that zombies come by while somebody stands there.
    Spots haunted(Gates open) const {
        Spots spots =
            survey->zombie_beat(survey->spot_below(find<obj_zombie_spawn>()->position()).value(), open);
        std::set<std::pair<double, double>> done;
        for (std::size_t gate = 0; gate < survey->gates().size(); ++gate) {
            for (const Vec2 spawn : survey->gates()[gate].spawns) {
                if (!open[gate] || !done.emplace(spawn.x, spawn.y).second) continue;
                const Spots beat = survey->zombie_beat(survey->spot_below(spawn).value(), open);
                for (std::size_t spot = 0; spot < beat.size(); ++spot) {
                    if (beat[spot] && !spots[spot] && out_of_sight(spawn, survey->spots()[spot]))
                        spots[spot] = true;
                }
            }
        }
        return spots;
    }

    template <class T>
    void expect_in_reach(int fewest, int most, Gates open = all_open) const {
        EXPECT_THAT(count_of<T>(), testing::AllOf(testing::Ge(fewest), testing::Le(most)))
            << typeid(T).name();
        const Spots reach = survey->player_reach(home, open);
        for (const T& thing : each<T>()) {
            const Box box = thing.box().width() > 0 ? thing.box() : around(Box{}.moved(thing.position()), 8);
            EXPECT_TRUE(survey->can_touch(reach, open, box))
                << thing.type_name() << " at " << thing.x << "," << thing.y;
        }
    }

    std::optional<Survey> survey;
    int home = 0;
};

TEST_P(Layout, HasAllItsFixturesWithinReach) {
    Gates without_key = all_open;
    for (std::size_t gate = 0; gate < survey->gates().size(); ++gate)
        without_key[gate] = !survey->gates()[gate].green;
    EXPECT_EQ((~without_key).count(), GetParam().green_doors);

    expect_in_reach<obj_door>(GetParam().doors, GetParam().doors);
    expect_in_reach<obj_key>(1, 1, without_key);
    expect_in_reach<obj_mobile_phone>(GetParam().phones, GetParam().phones);
    expect_in_reach<obj_fridge_place>(3, 5);
    expect_in_reach<obj_upgrade_machine>(1, 1);
    expect_in_reach<obj_random_machine>(1, 1);
    expect_in_reach<obj_pistol_pickup>(1, 1, Gates());
    expect_in_reach<obj_smg_pickup>(1, 1);
    expect_in_reach<obj_mg_pickup>(1, 1);
    expect_in_reach<obj_shotguns_pickup>(1, 1);
    expect_in_reach<obj_rifles_pickup>(1, 1);
    expect_in_reach<obj_pickup_chainsaw>(1, 1);
    expect_in_reach<obj_weapon_parent>(8, 14);
    for (const obj_fridge_place& place : each<obj_fridge_place>())
        EXPECT_TRUE(place.x >= 380 && place.x <= room().width - 200) << "its prize would vanish: " << place.x;
}

TEST_P(Layout, FourPlayersFitSideBySideAtTheStart) {
    const obj_player& player = *find<obj_player>();
    const int inward = player.x > room().width / 2 ? -1 : 1;
    for (int slot = 0; slot <= 4; ++slot)
        EXPECT_TRUE(player.place_free(player.x + inward * slot * 32, player.y)) << slot;
}

TEST_P(Layout, EverySpawnPointIsMarkedAndLetsZombiesOut) {
    for (const Survey::Gate& gate : survey->gates()) {
        for (const Vec2 spawn : gate.spawns) EXPECT_EQ(nearest<obj_spawn_place>(spawn)->position(), spawn);
    }
    const Spots reach = survey->player_reach(home, all_open);
    for (const obj_spawn_place& place : each<obj_spawn_place>()) {
        SCOPED_TRACE(fmt::format("{},{}", place.x, place.y));
        const auto spot = survey->spot_below(place.position());
        ASSERT_TRUE(spot);
        const Spots beat = survey->zombie_beat(*spot, all_open);
        int shared_spots = 0;
        for (std::size_t index = 0; index < beat.size(); ++index) shared_spots += beat[index] && reach[index];
        EXPECT_GE(shared_spots, 20) << "its zombies are penned in";
    }
}

TEST_P(Layout, NoOrderOfDoorsLeavesATrapOrASafeSpot) {
    std::map<std::size_t, std::string> reports;  // By stage; each spot is named once.
    Spots reported(survey->spots().size());
    const std::vector<Gates> all_stages = stages();
    for (const Gates open : all_stages) {
        const Spots reach = survey->player_reach(home, open);
        const Spots way_home = survey->ways_to(home, open);
        const Spots danger = haunted(open);
        for (std::size_t spot = 0; spot < reach.size(); ++spot) {
            if (!reach[spot] || reported[spot] || (way_home[spot] && danger[spot])) continue;
            reported[spot] = true;
            const Vec2 at = survey->spots()[spot];
            reports[open.to_ulong()] +=
                fmt::format(" {}@{},{}", way_home[spot] ? "safe" : "trap", at.x, at.y);
        }
    }
    EXPECT_EQ(all_stages.back().count(), survey->gates().size());
    for (const auto& [open, spots] : reports) ADD_FAILURE() << fmt::format("with gates {:b}:{}", open, spots);
}

TEST_P(Layout, TheAutopilotGetsThroughTheFirstDoorsWithEverybodyInTheMap) {
    constexpr int longest_round = 12000;  // Frames.
    store("settings", "fps_lock", 30);
    start(GetParam().id, GameMode::carnage, 2);
    set_invulnerable(true);
    set_pilot(make_autopilot());
    for (int round = 2; round <= 10; ++round) {
        ASSERT_TRUE(step_until([&] { return global().level >= round; }, longest_round)) << "round " << round;
        for (const Ally& ally : each<Ally>())
            ASSERT_TRUE(room().box().overlaps(ally.box())) << ally.type_name();
    }
    EXPECT_LT(count_of<obj_door>(), GetParam().doors);
}

INSTANTIATE_TEST_SUITE_P(Maps, Layout, testing::ValuesIn(plans), testing::PrintToStringParamName());

}  // namespace
}  // namespace vyx
