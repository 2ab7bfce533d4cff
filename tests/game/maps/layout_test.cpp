// Every built-in map, walked with the figures' own box and speeds.

#include <algorithm>
#include <unordered_set>

#include <fmt/core.h>

#include "game/maps/survey.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/multiplayer/roster.hpp"
#include "game/player/player.hpp"
#include "game/rounds/spawning.hpp"
#include "game/rounds/zombie.hpp"
#include "game/world/blocks.hpp"
#include "game/world/door.hpp"
#include "game/world/elevator.hpp"
#include "game/world/fridge.hpp"
#include "game/world/jump_pad.hpp"
#include "game/world/machines.hpp"
#include "game/world/pickups.hpp"
#include "game/world/secrets.hpp"
#include "game/world/terrain.hpp"
#include "game/world/wall_buys.hpp"
#include "playtest/pilots.hpp"
#include "support/game_test.hpp"
#include "support/recording_session.hpp"

namespace vyx {
namespace {

struct MapPlan {
    RoomId id;
    const char* name;
    int doors;
    int green_doors;
    int phones = 0;
    int pads = 0;
    int elevators = 0;
};

std::ostream& operator<<(std::ostream& out, const MapPlan& plan) {
    return out << plan.name;
}

constexpr MapPlan plans[] = {
    {.id = map_test, .name = "hospital", .doors = 9, .green_doors = 1, .phones = 1, .pads = 2},
    {.id = map_city, .name = "city", .doors = 10, .green_doors = 1, .phones = 1, .pads = 1},
    {.id = map_factory, .name = "mall", .doors = 12, .green_doors = 1, .phones = 1, .pads = 1},
    {.id = map_arise, .name = "arise", .doors = 13, .green_doors = 1},
    {.id = map_area, .name = "area", .doors = 14, .green_doors = 2},
    {.id = map_homerun, .name = "homerun", .doors = 10, .green_doors = 2, .pads = 2, .elevators = 4},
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

template <class Figure>
const Entity* one_outside() {
    for (const Figure& figure : each<Figure>()) {
        if (!room().box().overlaps(figure.box())) return &figure;
    }
    return nullptr;
}

const Entity* anyone_outside() {
    const Entity* ally = one_outside<Ally>();
    return ally ? ally : one_outside<obj_zombie>();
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

    /// The spawn points that those gates open, each once.
    std::vector<Vec2> open_spawns(Gates open) const {
        std::vector<Vec2> spawns;
        for (std::size_t gate = 0; gate < survey->gates().size(); ++gate) {
            for (const Vec2 spawn : survey->gates()[gate].spawns) {
                if (open[gate] && std::ranges::count(spawns, spawn) == 0) spawns.push_back(spawn);
            }
        }
        return spawns;
    }

    /// The spots that zombies come by while somebody stands there.
    Spots haunted(Gates open) const {
        Spots spots =
            survey->zombie_beat(survey->spot_below(find<obj_zombie_spawn>()->position()).value(), open);
        for (const Vec2 spawn : open_spawns(open)) {
            const Spots beat = survey->zombie_beat(survey->spot_below(spawn).value(), open);
            for (std::size_t spot = 0; spot < beat.size(); ++spot) {
                if (beat[spot] && !spots[spot] && out_of_sight(spawn, survey->spots()[spot]))
                    spots[spot] = true;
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

    /// A spot in the middle of each floor that players can get to with those gates open.
    std::vector<Vec2> rooms(Gates open) const {
        constexpr int narrowest = 3;  // Cells; anything less is a step or a ledge.
        const Spots reach = survey->player_reach(home, open);
        std::vector<Vec2> middles;
        std::vector<Vec2> floor;
        const auto end_floor = [&] {
            if (std::ssize(floor) >= narrowest) middles.push_back(floor[floor.size() / 2]);
            floor.clear();
        };
        for (std::size_t spot = 0; spot < reach.size(); ++spot) {
            if (!reach[spot]) continue;
            const Vec2 at = survey->spots()[spot];
            if (!floor.empty() && (at.y != floor.back().y || at.x - floor.back().x > cell_size)) end_floor();
            floor.push_back(at);
        }
        end_floor();
        return middles;
    }

    /// Players who stand there shoot every zombie that they see, wherever nothing solid is in the way.
    static void shoot_whatever_is_in_sight(Vec2 camp) {
        constexpr Vec2 body{0, -8};  // Where a figure aims from and is aimed at.
        for (obj_zombie& zombie : each<obj_zombie>()) {
            if (view().box().contains(zombie.position()) &&
                !on_line<obj_solid_parent>(camp + body, zombie.position() + body))
                zombie.hp = 0;
        }
    }

    struct Stretch {
        int first_round;
        int rounds;
        int longest_round;  ///< Frames, at 60 a second; later rounds bring more zombies, and slower ones.
    };

    /// Plays those rounds with a friend, every door open, both of them holding out at the camp; the first
    /// round that does not end in time, if any.
    std::optional<int> stalled_round(Vec2 camp, const Stretch& stretch) {
        start(GetParam().id);
        set_invulnerable(true);
        create<RecordingHost>();
        roster()[2].name = "Ann";
        scr_create_ghost_players();  // As the host does when a friend joins.
        obj_ghost_player& partner = *ghost_player(2);
        for (obj_door& door : each<obj_door>()) door.blow_open();
        for (const obj_elevator& elevator : each<obj_elevator>()) {
            for (const Vec2 spawn : elevator.spawns) open_spawn_point(spawn);
        }
        skip_to_round(stretch.first_round);
        for (int round = stretch.first_round; round < stretch.first_round + stretch.rounds; ++round) {
            const auto hold_out = [&] {
                find<obj_player>()->move_to(camp);
                partner.move_to(camp);
                shoot_whatever_is_in_sight(camp);
                return global().level > round;
            };
            if (!step_until(hold_out, stretch.longest_round)) return round;
        }
        return std::nullopt;
    }

    /// The rounds at which a stretch stalled, wherever the players hold out with every door open, and where
    /// its zombies then wandered; empty if every round ended.
    std::string stalls_holding_out(const Stretch& stretch) {
        std::string stalled;
        for (const Vec2 camp : rooms(all_open)) {
            if (const auto round = stalled_round(camp, stretch)) {
                stalled +=
                    fmt::format("\nat {},{} in round {} the zombies wander at", camp.x, camp.y, *round);
                for (const obj_zombie& zombie : each<obj_zombie>()) {
                    if (zombie.type != ZombieKind::tank)  // It does not hold up a round.
                        stalled += fmt::format(" {},{}", round_even(zombie.x), round_even(zombie.y));
                }
            }
        }
        return stalled;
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
    expect_in_reach<obj_jumper>(GetParam().pads, GetParam().pads);
    expect_in_reach<obj_elevator>(GetParam().elevators, GetParam().elevators);
    expect_in_reach<obj_arise_easter>(0, 2);
    for (const obj_fridge_place& place : each<obj_fridge_place>())
        EXPECT_TRUE(place.x >= 380 && place.x <= room().width - 200) << "its prize would vanish: " << place.x;
}

TEST_P(Layout, TheKeyAndThePhoneAreFindsBeyondTheStartArea) {
    const Spots start_area = survey->player_reach(home, Gates());
    std::vector<const Entity*> finds;
    for (const obj_key& key : each<obj_key>()) finds.push_back(&key);
    for (const obj_mobile_phone& phone : each<obj_mobile_phone>()) finds.push_back(&phone);
    for (const Entity* find : finds) {
        const Box box = find->box().width() > 0 ? find->box() : around(Box{}.moved(find->position()), 8);
        EXPECT_FALSE(survey->can_touch(start_area, Gates(), box))
            << find->type_name() << " at " << find->x << "," << find->y;
    }
}

TEST_P(Layout, FourPlayersFitSideBySideAtTheStart) {
    const obj_player& player = *find<obj_player>();
    const int inward = player.x > room().width / 2 ? -1 : 1;
    for (int slot = 0; slot <= 4; ++slot)
        EXPECT_TRUE(player.place_free(player.x + inward * slot * 32, player.y)) << slot;
}

TEST_P(Layout, FromEverySpawnPointZombiesCanWalkToWhereverAPlayerStands) {
    std::vector<Vec2> spawns{find<obj_zombie_spawn>()->position()};
    for (const obj_spawn_place& place : each<obj_spawn_place>()) spawns.push_back(place.position());
    for (const Survey::Gate& gate : survey->gates())
        EXPECT_THAT(gate.spawns, testing::Each(testing::AnyOfArray(spawns))) << "unmarked";

    const Spots reach = survey->player_reach(home, all_open);
    for (const Vec2 spawn : spawns) {
        const Spots danger = survey->zombie_reach(survey->spot_below(spawn).value());
        std::string missed;
        for (std::size_t spot = 0; spot < reach.size(); ++spot) {
            const Vec2 at = survey->spots()[spot];
            if (reach[spot] && !danger[spot]) missed += fmt::format(" {},{}", at.x, at.y);
        }
        EXPECT_EQ(missed, "") << "from " << spawn.x << "," << spawn.y;
    }
}

TEST_P(Layout, NoOrderOfDoorsOpensASpawnPointThatIsCutOffFromThePlayer) {
    for (const Gates open : stages()) {
        const Spots reach = survey->player_reach(home, open);
        for (const Vec2 spawn : open_spawns(open)) {
            const Spots beat = survey->zombie_beat(survey->spot_below(spawn).value(), open);
            bool meets_player = false;
            for (std::size_t spot = 0; spot < beat.size(); ++spot) meets_player |= beat[spot] && reach[spot];
            ASSERT_TRUE(meets_player) << spawn.x << "," << spawn.y << " with gates " << open;
        }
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

// In a game with friends no zombie rots away at the end of a round: each must come in the end to where the
// players can shoot it, wherever they hold out together. Stragglers are brought back to an unseen spawn point
// on their floor, so each floor needs one from which zombies walk to them, or a way for every kind up or down
// to it. Each stretch of rounds is a test of its own, so that a slow machine spreads them over its cores.
TEST_P(Layout, WithEveryDoorOpenTheCommonZombiesEndARoundWhereverThePlayersHoldOut) {
    // At their full speeds, up to the doctor's round, the fastest.
    EXPECT_EQ(stalls_holding_out({10, 6, 12000}), "");
}

TEST_P(Layout, WithEveryDoorOpenJumpingHeadsEndARoundWhereverThePlayersHoldOut) {
    // They climb only a step of one cell.
    EXPECT_EQ(stalls_holding_out({26, 1, 24000}), "");
}

TEST_P(Layout, WithEveryDoorOpenEveryKindEndsARoundWhereverThePlayersHoldOut) {
    // With mummies, SWAT and fat zombies slower than the common ones.
    EXPECT_EQ(stalls_holding_out({33, 1, 24000}), "");
}

TEST_P(Layout, TheAutopilotGetsThroughRoundTwentyAloneAndWithThreeBotsWithEverybodyInTheMap) {
    // Frames at 30 a second, over six minutes: a round that takes longer has stalled.
    constexpr int longest_round = 12000;
    for (const int bots : {0, 3}) {
        SCOPED_TRACE(fmt::format("{} bots", bots));
        store("settings", "fps_lock", 30);
        start(GetParam().id, GameMode::carnage, bots);
        set_invulnerable(true);
        set_pilot(make_autopilot());
        for (int round = 1; round <= 20; ++round) {
            ASSERT_TRUE(step_until([&] { return global().level > round || anyone_outside(); }, longest_round))
                << "round " << round;
            const Entity* lost = anyone_outside();
            ASSERT_EQ(lost, nullptr) << lost->type_name() << " at " << lost->x << "," << lost->y;
        }
        EXPECT_LT(count_of<obj_door>(), GetParam().doors);
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, Layout, testing::ValuesIn(plans), testing::PrintToStringParamName());

}  // namespace
}  // namespace vyx
