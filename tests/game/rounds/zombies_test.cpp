#include <set>
#include <string>

#include <fmt/core.h>

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/multiplayer/roster.hpp"
#include "game/rounds/corpse.hpp"
#include "game/rounds/gore.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/rounds/spawning.hpp"
#include "game/weapons/explosives.hpp"
#include "game/weapons/meat.hpp"
#include "game/world/blocks.hpp"
#include "game/world/boss_music.hpp"
#include "game/world/door.hpp"
#include "game/world/jump_pad.hpp"
#include "game/world/pickups.hpp"
#include "support/recording_session.hpp"
#include "zombie_test.hpp"

namespace vyx {
namespace {

using enum ZombieKind;

TEST_F(ZombieTest, RoundsAndAlliesDecideWhichKindsCome) {
    struct Case {
        int round, bots;
        GameMode mode;
        std::set<ZombieKind> kinds;
    };
    const Case cases[] = {
        {7, 0, GameMode::carnage, {civil}},
        {5, 3, GameMode::carnage, {civil, runner}},
        {15, 0, GameMode::carnage, {doctor}},
        {15, 0, GameMode::challenge, {civil, runner, fat}},
        {24, 3, GameMode::carnage, {civil, runner, fat, mummy}},
        {26, 0, GameMode::carnage, {header}},
        {34, 0, GameMode::carnage, {civil, runner, fat, mummy, header, swat}},
        {34, 1, GameMode::carnage, {civil, runner, fat, mummy, header, swat, rover}},
    };
    start_arena();
    for (const Case& test : cases) {
        global().bots = test.bots;
        global().gamemode = test.mode;
        std::set<ZombieKind> seen;
        for (int draw = 0; draw < 150; ++draw) seen.insert(zombie_at(1500, test.round).type);
        EXPECT_EQ(seen, test.kinds) << "round " << test.round;
        destroy_all<obj_zombie>();
    }
}

TEST_F(ZombieTest, FatZombiesAreRationed) {
    start_arena();
    int fat_ones = 0;
    for (int draw = 0; draw < 100; ++draw) fat_ones += zombie_at(1500, 20).type == fat;
    EXPECT_EQ(fat_ones, 2);
    destroy_all<obj_zombie>();
    EXPECT_EQ(find<obj_level_counter>()->fatsos, 0);
}

TEST_F(ZombieTest, HealthFollowsKindRoundAndDifficulty) {
    start_arena();
    for (const auto& [kind, round, hp] : {std::tuple{civil, 20, 27.0},
                                          {runner, 20, 18},
                                          {fat, 20, 81},
                                          {mummy, 20, 13.5},
                                          {doctor, 15, 500},
                                          {header, 25, 500},
                                          {header, 26, 3.5},
                                          {swat, 30, 120},
                                          {rover, 36, 72}}) {
        EXPECT_DOUBLE_EQ(zombie_of(kind, 1500, round).hp, hp) << static_cast<int>(kind);
    }
    global().difficulty = Difficulty::easy;
    EXPECT_EQ(zombie_at(1500, 15).hp, 375);
    EXPECT_TRUE(zombie_at(1500, 35).rare);
    global().level = 10;
    EXPECT_EQ(create<obj_tank>(1500, standing_y).hp, 200);
}

TEST_F(ZombieTest, SpeedFollowsKindAndRound) {
    using testing::DoubleEq;
    start_arena();
    const struct {
        ZombieKind kind;
        int round;
        std::vector<double> speeds;
    } cases[] = {
        {civil, 1, {1.0, 1.5}},      {civil, 5, {1.5, 2.0}}, {mummy, 20, {2.1, 2.6}},
        {runner, 14, {3.3}},         {runner, 16, {3.4}},    {runner, 30, {3.4}},
        {runner, 31, {3.5}},         {fat, 20, {1.7}},       {doctor, 15, {4.5}},
        {swat, 30, {1.5}},           {header, 25, {1.7}},    {header, 26, {3.0, 3.1, 3.2, 3.3, 3.4, 3.5}},
        {rover, 36, {3.2, 3.5, 3.8}}};
    for (const auto& c : cases) {
        std::set<double> seen;
        for (int draw = 0; draw < 60; ++draw) {
            obj_zombie& zombie = zombie_of(c.kind, 1500, c.round);
            seen.insert(zombie.speedi);
            zombie.destroy();
        }
        EXPECT_EQ(seen.size(), c.speeds.size()) << static_cast<int>(c.kind) << " in round " << c.round;
        for (const double speed : seen) {
            EXPECT_THAT(c.speeds, testing::Contains(DoubleEq(speed)))
                << static_cast<int>(c.kind) << " in round " << c.round;
        }
    }
    global().level = 10;
    EXPECT_EQ(create<obj_tank>(1500, standing_y).speedi, 1);
}

TEST_F(ZombieTest, WalksUpAndBitesAtTheSamePaceAtBothFrameRates) {
    for (const int rate : {30, 60}) {
        start_arena({.frames_per_second = rate});
        obj_zombie& zombie = zombie_at(420);
        zombie.speedi = 1.5;
        step(rate);
        const double start = zombie.x;
        step(rate);
        EXPECT_NEAR(zombie.x - start, 45, 0.01) << rate;
        step(4 * rate);
        EXPECT_LT(player().hp, full_hp - 1) << rate;
    }
}

TEST_F(ZombieTest, ClimbsLedgesTurnsAtWallsAndIsThrownByRaisedPads) {
    start_arena(
        {.more = "place obj_climb_solid 700 448\nplace obj_solid 1200 448\nplace obj_solid 1200 416"});
    set_invulnerable(true);
    const Handle climber = zombie_at(800);
    const Handle walled_in = zombie_at(1300);
    EXPECT_TRUE(step_until([&] { return climber->x < 660; }, 300));
    EXPECT_GT(walled_in->x, 1240);
    EXPECT_EQ(walled_in->dir, Side::right);

    auto& pad = create<obj_jumper>(walled_in->position());
    pad.switch_on_for_bot();
    EXPECT_TRUE(step_until([&] { return walled_in->y < standing_y - 170; }, 60));
}

// The doctor is fast enough to stop short of a ledge farther off than a slow zombie would: wherever it stops,
// it must feel the ledge and climb it, not turn back.
TEST_F(ZombieTest, AFastZombieClimbsALedgeWhereverItComesUpAgainstIt) {
    start_arena({.more = "place obj_climb_solid 700 448"});
    set_invulnerable(true);
    for (double start = 800; start < 805; start += 0.5) {
        obj_zombie& zombie = zombie_of(ZombieKind::doctor, start, doctor_round);
        zombie.y = standing_y;
        zombie.dir = Side::left;
        EXPECT_TRUE(step_until([&] { return zombie.x < 690 || zombie.dir != Side::left; }, 150));
        EXPECT_LT(zombie.y, standing_y - 16) << "from " << start;
        zombie.destroy();
    }
}

// Between a ledge and a wall, with no room to step either way, a zombie that last walked towards the wall
// must still climb the ledge behind it.
TEST_F(ZombieTest, ClimbsOutOfAPocketTooNarrowToTurnIn) {
    start_arena({.more = "place obj_climb_solid 700 448\nplace obj_solid 764 448\nplace obj_solid 764 416"});
    set_invulnerable(true);
    obj_zombie& zombie = zombie_of(ZombieKind::runner, 748, 20);
    zombie.y = standing_y;
    zombie.dir = Side::right;
    zombie.image_xscale = 1;
    EXPECT_TRUE(step_until([&] { return zombie.y < standing_y - 16 || zombie.x < 700; }, 150))
        << zombie.x << "," << zombie.y;
}

TEST_F(ZombieTest, StandsStillWhileADialogIsOpen) {
    start_arena();
    obj_zombie& zombie = zombie_at(750);
    step(10);
    tap(Key::escape);
    zombie.hp = 0;
    const Vec2 place = zombie.position();
    step(20);
    ASSERT_EQ(count_of<obj_zombie>(), 1);
    EXPECT_EQ(zombie.position(), place);
}

TEST_F(ZombieTest, DeathPaysAndLeavesTheRightRemains) {
    struct Case {
        ZombieKind kind;
        bool beheaded;
        double hp;
        SpriteId corpse;
        bool chunks;
    };
    const Case cases[] = {
        {civil, false, 0.4, spr_civil_zombie1_die, false}, {mummy, true, 0, spr_headles_mummy_die, false},
        {runner, false, -10, SpriteId::none, true},        {fat, false, 0, SpriteId::none, true},
        {header, false, 0, SpriteId::none, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.kind));
        start_arena();
        obj_zombie& zombie = zombie_of(test.kind, 850, 27);
        destroy_all<obj_money>();
        const int points = global().points;
        if (test.beheaded) zombie.lose_head(zombie.position());
        zombie.hp = test.hp;
        step();
        EXPECT_FALSE(exists<obj_zombie>());
        EXPECT_EQ(global().total_zombies, 19);
        EXPECT_EQ(global().points - points, 10);
        EXPECT_EQ(count_of<obj_money>(), 2);
        const auto* corpse = find<obj_headshotdead_zombie>();
        EXPECT_EQ(corpse ? corpse->sprite_index : SpriteId::none, test.corpse);
        EXPECT_EQ(exists<obj_gore>(), test.chunks);
    }
}

TEST_F(ZombieTest, HeaderGoesOnAsAHeadAndCanBeClaimedAgain) {
    start_arena();
    for (const auto& [wounded, revived] : {std::pair{5.0, 250.0}, {-20.0, 500.0}}) {
        obj_zombie& zombie = zombie_of(header, 850, 25);
        zombie.hp = wounded;
        zombie.claim_kill();
        step();
        EXPECT_TRUE(zombie.is_jumping_head());
        EXPECT_EQ(zombie.hp, revived);
        EXPECT_TRUE(zombie.claim_kill());
    }
    EXPECT_EQ(drawn(spr_header_die).size(), 2U);
}

TEST_F(ZombieTest, LeglessZombieCrawlsOnAndSwatRunsWithoutItsShield) {
    start_arena();
    obj_zombie& crawler = zombie_of(civil, 880, 30);
    obj_zombie& officer = zombie_of(swat, 880, 30);
    officer.hp = 30;
    for (int frame = 0; frame < 16; ++frame) {
        crawler.lose_legs();  // Further pellets must not start the fall again.
        step();
    }
    EXPECT_EQ(crawler.sprite_index, spr_zombie_crawler);
    EXPECT_EQ(global().crawlers, 1);
    EXPECT_FALSE(officer.shield);
    EXPECT_EQ(officer.speedi, 3);
}

TEST_F(ZombieTest, BurnsOnceAFrameAndOnlyInSight) {
    start_arena();
    view(1) = view(0);
    obj_zombie& seen = zombie_of(civil, 850, 3);
    obj_zombie& unseen = zombie_of(civil, 1600, 3);
    seen.in_flames = unseen.in_flames = 1;
    step(10);
    EXPECT_NEAR(seen.hp, 3.5, 0.001);
    EXPECT_EQ(unseen.hp, 4);
}

TEST_F(ZombieTest, OnlyAKilledDoctorPaysItsPrize) {
    start_arena();
    zombie_of(doctor, 850, 15).destroy();
    EXPECT_FALSE(owns_trophy(Trophy::taxidermy));
    zombie_of(doctor, 850, 15).hp = 0.4;
    step();
    EXPECT_TRUE(owns_trophy(Trophy::taxidermy));
}

TEST_F(ZombieTest, BlastCreditsEachVictimOnce) {
    start_arena({.frames_per_second = 60});
    create<obj_tank>(850, standing_y).hp = 1;
    zombie_at(850);
    step(2);
    const int kills = global().kills;
    const int xp = global().rank_xp();
    create<obj_grenade>(850, standing_y).detonate();
    step(40);
    EXPECT_FALSE(exists<obj_zombie>());
    EXPECT_EQ(global().kills - kills, 2);
    EXPECT_EQ(global().rank_xp() - xp, 4);
}

TEST_F(ZombieTest, WallShieldsFromAFireball) {
    start_arena({.more = "place obj_solid 1200 448\nplace obj_solid 1200 416"});
    obj_zombie& behind = zombie_of(fat, 1250, 36);
    obj_zombie& beside = zombie_of(fat, 1170, 36);
    create<o_explosion>(1190, standing_y);
    start_blast_check();
    step();
    EXPECT_EQ(behind.hp, behind.start_hp);
    EXPECT_EQ(beside.hp, beside.start_hp - 60);
}

TEST_F(ZombieTest, TankTakesTheFarthestZombiesPlaceAndSetsTheNextBossRound) {
    start_arena();
    const Handle near = zombie_at(1200, 24);
    const Handle far = zombie_at(1700, 24);
    auto& boss = create<obj_tank>(850, standing_y);
    EXPECT_TRUE(near && !far);

    const double money = global().money();
    boss.hp = 0;
    step();
    EXPECT_EQ(global().total_zombies, 19);
    EXPECT_EQ(global().money() - money, 10);
    EXPECT_NEAR(find<obj_level_counter>()->next_boss, 32, 2);
    EXPECT_TRUE(owns_trophy(Trophy::tank_dispencer));
}

TEST_F(ZombieTest, TankSilencesOnlyItsOwnMusic) {
    start_arena();
    global().level = 3;
    create<obj_tank>(850, standing_y).hp = 0;
    step(120);
    EXPECT_GT(sound_gain(global().music_playing), 0.4);

    create<obj_boss_music>();
    ASSERT_TRUE(step_until([] { return exists<obj_tank>(); }));
    find<obj_tank>()->hp = 0;
    EXPECT_TRUE(step_until([] { return !exists<obj_boss_music>(); }, 60));
}

TEST_F(ZombieTest, StragglersMoveToAnUnseenSpawnPointUnlessTheWaveIsEnding) {
    start_arena();
    open_spawn_point({1000, standing_y});
    find<obj_spawn_here>()->dt_to_player = 5000;  // It is not to add zombies of its own.
    obj_zombie& zombie = zombie_at(1700, 3);
    for (const int left : {5, 6}) {
        global().total_zombies = left;
        zombie.relocate_soon();
        step();
        EXPECT_NEAR(zombie.x, left == 5 ? 1700 : 1000, 12);
    }
}

// The hospital's basement lies straight under its theatre, and its only way up is at the far end: a spot down
// there is near a player in the theatre only as the crow flies.
TEST_F(ZombieTest, StragglersAreMovedOnlyTowardsThePlayersFloor) {
    finish_startup();
    start(map_test);
    open_spawn_point({1488, 608});
    find<obj_spawn_here>()->dt_to_player = 5000;
    player().move_to({1470, 288});
    step(30);
    ASSERT_TRUE(exists<obj_spawn_spot>());
    const Vec2 lobby{900, 448};
    const Vec2 basement{1200, 608};  // Walking off to look for the way up.
    for (const Vec2 from : {lobby, basement}) {
        obj_zombie& zombie = create<obj_zombie>(from);
        global().total_zombies = 20;
        zombie.relocate_soon();
        step();
        EXPECT_NEAR(zombie.x, from.x, 12) << from.x;
        EXPECT_NEAR(zombie.y, from.y, 12) << from.x;
        zombie.destroy();
    }
}

class Stragglers : public ZombieTest {
protected:
    /// A straggler walking away from a player on that side of it makes its relocation check, in a game still
    /// full of zombies, and is put on the spot.
    void expect_brought_back(obj_zombie& zombie, Vec2 spot, Side player_side = Side::right) {
        zombie.dir = opposite(player_side);
        global().total_zombies = 20;
        zombie.relocate_soon();
        step();
        EXPECT_NEAR(zombie.x, spot.x, 12);
        EXPECT_NEAR(zombie.y, spot.y, 12);
        EXPECT_EQ(zombie.dir, player_side) << "it sets off towards the player";
    }

    Vec2 camp_;

    /// A game on that map with a friend, every door open and no wave but the stragglers; both hold out there.
    void start_with_a_friend_at(RoomId map, Vec2 camp) {
        finish_startup();
        create<RecordingHost>();
        start(map);
        destroy_all<obj_zombie_spawn>();
        roster()[2].name = "Ann";
        scr_create_ghost_players();
        camp_ = camp;
        for (obj_door& door : each<obj_door>()) door.blow_open();
        hold_out();
        step(60);                   // Till the doors have gone and the view has come to the friends.
        destroy_all<obj_zombie>();  // Those let in where the doors opened.
    }

    void hold_out() {
        player().move_to(camp_);
        ghost_player(2)->move_to(camp_);
    }

    /// The straggler walks to the friends within that many frames; it is gone afterwards.
    void expect_to_reach_the_friends(obj_zombie& zombie, int frames, const std::string& which) {
        const Handle<obj_zombie> walker = zombie;
        step_until(
            [&] {
                hold_out();
                return !walker || walker->distance_to(player()) < 32;
            },
            frames);
        ASSERT_TRUE(walker) << which;
        EXPECT_LT(walker->distance_to(player()), 32) << which << " is at " << walker->x << "," << walker->y;
        walker->destroy();
    }

    /// Player 1 holds out there on the mall with every door open, before any zombie has come.
    void hold_out_on_the_mall(Vec2 at) {
        finish_startup();
        start(map_factory);
        player().move_to(at);
        step(300);                  // Till the view has come to the player.
        destroy_all<obj_zombie>();  // None is to be brought back first and use the spots up.
        for (obj_door& door : each<obj_door>()) door.blow_open();
        for (obj_spawn_here& point : each<obj_spawn_here>()) point.dt_to_player = 5000;
        step(60);  // Till the spawn points in sight have closed.
    }
};

// A spot on the player's own floor, though farther off than one straight below, is the one to bring a
// straggler back to: from there it walks to the players.
TEST_F(Stragglers, ArePutOnThePlayersFloorBeforeANearerSpotBelowItAndHeadForThem) {
    finish_startup();
    start(map_test);
    const Vec2 wards{640, 288};
    open_spawn_point({1488, 608});
    open_spawn_point(wards);
    for (obj_spawn_here& point : each<obj_spawn_here>()) point.dt_to_player = 5000;
    player().move_to({1470, 288});
    step(30);
    ASSERT_EQ(count_of<obj_spawn_spot>(), 2);
    expect_brought_back(create<obj_zombie>(400, 864), wards);  // Down in the morgue, walking away.
}

// On the farm the pit's only unseen spawn point on its own floor is far off in the still; the one on the
// landing of the pit's stairs lies a little above the pit, and a straggler coming down from the mine is put
// there.
TEST_F(Stragglers, FromAboveArePutOnTheLandingOfTheStairsDownToThePlayers) {
    finish_startup();
    start(map_homerun);
    const Vec2 landing{2166, 736};
    for (obj_door& door : each<obj_door>()) {
        if (door.box().contains(landing))
            door.blow_open();  // The hatch over the stairs, which opens the landing.
    }
    open_spawn_point({1360, 832});
    step();
    for (obj_spawn_here& point : each<obj_spawn_here>()) point.dt_to_player = 5000;
    player().move_to({2544, 832});
    step(300);  // Till the view has come down with the player.
    ASSERT_EQ(count_of<obj_spawn_spot>(), 2);
    expect_brought_back(create<obj_zombie>(2040, 640), landing);  // In the mine above, walking away.
}

// On the farm a slow zombie walking west along the mine floor drops into the stairwell above the pit and
// catches on the crate under its top step. Seeing friends in the pit from there, it would turn and climb back
// out onto the mine floor, in their sight but out of their reach, and never be brought back: the rock hanging
// from the cave's roof past the foot of the stairs hides them until it has landed.
TEST_F(Stragglers, OnTheFarmSlowOnesDropThroughTheMinesStairwellToFriendsInThePit) {
    start_with_a_friend_at(map_homerun, {2544, 832});  // In the pit, in the bunker's doorway.
    for (int start = 2400; start < 2405; ++start) {    // Each reaches the gap in its own phase of thinking.
        obj_zombie& fat = zombie_of(ZombieKind::fat, start, 34);
        fat.move_to({double(start), 640});
        fat.speedi = 1.7;
        fat.dir = Side::left;
        global().total_zombies = 20;
        expect_to_reach_the_friends(fat, 2400, fmt::format("from {}", start));
    }
}

// Friends who hold out in the middle of the hospital's wards see all of its floor as far as the hole over
// casualty. A straggler below them, in the forecourt or in the basement under the theatre, is nearer to them
// than the spot at the theatre's far end, and is put on the theatre's floor just beyond the hole: from there
// every kind walks on to them, and the pad in the hole throws back one that drops in.
TEST_F(Stragglers, InTheHospitalAreBroughtUpToFriendsHoldingOutInTheWards) {
    start_with_a_friend_at(map_test, {880, 288});
    open_spawn_point({96, 448});  // The forecourt's, open from round 5 on.
    for (obj_spawn_here& point : each<obj_spawn_here>()) point.dt_to_player = 5000;
    const Vec2 forecourt{400, 448};
    const Vec2 basement{1200, 608};  // Walking off to the boiler room.
    const Vec2 theatre{1264, 288};
    for (const auto& [kind, round, speed, from] : {std::tuple{swat, 34, 1.5, basement},
                                                   {fat, 34, 1.7, forecourt},
                                                   {mummy, 34, 2.1, basement},
                                                   {header, 26, 3.0, basement},
                                                   {runner, 34, 3.5, forecourt}}) {
        hold_out();
        obj_zombie& zombie = zombie_of(kind, from.x, round);
        zombie.move_to(from);
        zombie.speedi = speed;
        expect_brought_back(zombie, theatre, Side::left);
        expect_to_reach_the_friends(zombie, 900, fmt::format("speed {}", speed));
    }
}

// In the city the gun shop's spawn points lie in sight of players holding out in it, and the square's
// footbridge, the other unseen one on their floor, lies beyond the square, the hotel and the park: stragglers
// brought back there take a long time to come. The park's step by the lobby's door has one of its own.
TEST_F(Stragglers, InTheCityArePutOnTheParkStepForPlayersInTheGunShop) {
    finish_startup();
    start(map_city);
    for (obj_door& door : each<obj_door>()) door.blow_open();
    step();
    for (obj_spawn_here& point : each<obj_spawn_here>()) point.dt_to_player = 5000;
    player().move_to({2704, 192});
    step(300);  // Till the view has come along the street with the player.
    // The first wave's stragglers are brought there too, and the spot rests once it has taken its share.
    destroy_all<obj_zombie>();
    global().unactive_zombies = 0;
    const Vec2 park_step{2216, 224};
    step_until([&] { return at_point<obj_spawn_spot>(park_step); }, 300);
    expect_brought_back(create<obj_zombie>(600, 256), park_step);  // On the street, walking away.
}

// Friends on the mall's ledge over the atrium's fountain see neither the atrium's far end, beyond its
// stairwell, nor the arcade under it. Stragglers there are nearer to them than the concourse's far spot, and
// went on round through the arcade; the high spot by the atrium's doorway is nearer still. From the ledge's
// west end the arcade's spot is in sight too: the one by the entrance is then what lies nearer to a straggler
// at the far end than the doorway's, which so does not count as already come past.
TEST_F(Stragglers, OnTheMallComeBackToTheFountainLedgeFromTheArcadeAndFromBeyondTheStairwell) {
    const Vec2 by_the_doorway{1960, 288};
    struct Case {
        Vec2 camp;
        Vec2 straggler;
    };
    const Case cases[] = {
        {.camp = {2384, 288}, .straggler = {2000, 576}},  // In the arcade, just out of sight.
        {.camp = {2330, 288}, .straggler = {2900, 384}},  // Beyond the stairwell.
    };
    for (const Case& it : cases) {
        SCOPED_TRACE(testing::Message() << "from " << it.straggler.x << "," << it.straggler.y);
        hold_out_on_the_mall(it.camp);
        expect_brought_back(create<obj_zombie>(it.straggler), by_the_doorway);
    }
}

// The mall's upper shops have their own spawn point in sight from their middle, and the landing's lie at the
// far end of the shops: a straggler brought back there walked their whole length. The one at the balcony's
// end is just out of sight from their middle.
TEST_F(Stragglers, OnTheMallComeBackToTheUpperShopsFromTheBalconysEnd) {
    hold_out_on_the_mall({1744, 192});
    expect_brought_back(create<obj_zombie>(1094, 576), {2112, 192}, Side::left);  // Down in the supermarket.
}

/// A zombie of that round walking to the right at that speed, in a wave too big for it to rot away. Round
/// 10 brings the common kinds, and round 26 only jumping heads.
Handle<obj_zombie> walker_at(Vec2 at, double speed, int round = 10) {
    global().level = round;
    global().total_zombies = 20;
    obj_zombie& zombie = create<obj_zombie>(at);
    zombie.speedi = speed;
    zombie.dir = Side::right;
    return zombie;
}

// On the farm a zombie crossing the parlour drops through the hole in its floor to players in the cellar
// below its west side. Seeing them as it fell, a fast one would turn back and climb out on the crate, and
// never leave their sight: the beam under the hole hides them until it is past the crate.
TEST_F(ZombieTest, OnTheFarmZombiesCrossingTheParlourDropToPlayersInTheCellarBelowTheHole) {
    finish_startup();
    start(map_homerun);
    const Vec2 cellar{368, 544};
    player().move_to(cellar);
    step(60);  // Till the view has come down with the player.
    for (const double speed : {1.7, 2.1, 2.6, 3.3, 4.5}) {
        const Handle<obj_zombie> zombie = walker_at({300, 320}, speed);
        // Out of sight, it may first be sent back to the spawner, at the far end of the farmhouse.
        step_until([&] { return !zombie || zombie->y > cellar.y - 32; }, 900);
        ASSERT_TRUE(zombie) << "speed " << speed;
        EXPECT_GT(zombie->y, cellar.y - 32)
            << "speed " << speed << " is at " << zombie->x << "," << zombie->y;
        zombie->destroy();
        player().move_to(cellar);
    }
}

// On the farm the yard's stairwell down to the cellar opens level with the yard, so that a jumping head
// coming from the yard, which climbs only a step, leaps the gap and goes on to players holding out in the
// parlour. From a top step a cell down it would miss the far side, and wander in the cellar below them.
TEST_F(ZombieTest, OnTheFarmJumpingHeadsFromTheYardLeapTheStairwellToPlayersInTheParlour) {
    finish_startup();
    start(map_homerun);
    destroy_all<obj_zombie_spawn>();  // Sent back there, it would come in from the farmhouse's far end.
    const Vec2 parlour{304, 320};
    player().move_to(parlour);
    step(60);
    for (const double speed : {3.0, 3.25, 3.5}) {
        const Handle<obj_zombie> head = walker_at({960, 360}, speed, 26);  // On the yard, east of it.
        ASSERT_TRUE(head->is_jumping_head());
        head->dir = Side::left;
        const auto in_parlour = [&] { return head->x < parlour.x + 64 && head->y < parlour.y + 32; };
        step_until([&] { return !head || in_parlour(); }, 600);
        ASSERT_TRUE(head) << "speed " << speed;
        EXPECT_TRUE(in_parlour()) << "speed " << speed << " is at " << head->x << "," << head->y;
        head->destroy();
        player().move_to(parlour);
    }
}

// Climbing the crates from the church's crypt landing, a zombie slower than 2 comes, at 60 frames a
// second, within turning distance of the wall under the churchyard's top step, and would turn back down;
// the wall there is cut back, so that it climbs on.
TEST_F(ZombieTest, OnTheChurchMapSlowZombiesClimbFromTheCryptLandingToTheChurchyard) {
    finish_startup();
    start(map_arise);
    const Vec2 step_edge{1952, 256};  // Where a zombie stands on the churchyard's top step.
    for (obj_door& door : each<obj_door>()) {
        if (door.box().contains({1920, 336})) door.blow_open();  // The double door over the stairwell.
    }
    player().move_to({2040, 224});  // On the churchyard, in sight.
    step(60);
    for (const double speed : {1.5, 1.7}) {
        for (int phase = 0; phase < 2; ++phase) {
            const Vec2 over_crates{1926, 318};  // Risen from the crates' top, it reaches for the step's edge.
            const Handle<obj_zombie> zombie = walker_at(over_crates, speed);
            zombie->v_speed = -4;
            step(phase);
            const auto on_top = [&] { return zombie->y <= step_edge.y && zombie->x > step_edge.x; };
            step_until([&] { return !zombie || on_top(); }, 300);
            ASSERT_TRUE(zombie) << "speed " << speed;
            EXPECT_TRUE(on_top()) << "speed " << speed << " is at " << zombie->x << "," << zombie->y;
            zombie->destroy();
        }
    }
}

// From the city hotel's lobby the only way up to friends on its roof is over the park-side crates and
// back across the open double door to the east balcony. A zombie climbing the crates must see the friends
// while it still rises, or it falls back into the lobby; a jumping head, the smallest, has its eyes
// lowest. The roof's east end steps down a cell, so that nothing of it stands in the way.
TEST_F(ZombieTest, OnTheCityMapJumpingHeadsClimbFromTheHotelLobbyToFriendsOnTheRoof) {
    finish_startup();
    start(map_city);
    for (obj_door& door : each<obj_door>()) {
        if (door.box().contains({2160, 256}) || door.box().contains({2096, 160}))
            door.blow_open();  // The lobby's door to the park, and the east balcony's door to the roof.
    }
    set_invulnerable(true);       // Each head that gets there bites.
    const Vec2 camp{1904, 96};    // Where the players hold out.
    const Vec2 lobby{2050, 276};  // On the floor, under the east balcony.
    constexpr double roof_top = 128;
    constexpr double roof_end = 1984;  // Where it steps down to the balcony.
    player().move_to(camp);
    step(60);
    for (const double speed : {3.0, 3.5}) {
        for (int phase = 0; phase < 2; ++phase) {
            const Handle<obj_zombie> head = walker_at(lobby, speed, 26);
            ASSERT_TRUE(head->is_jumping_head());
            step(phase);
            const auto on_roof = [&] { return head->y < roof_top && head->x < roof_end; };
            step_until([&] { return !head || on_roof(); }, 900);
            ASSERT_TRUE(head) << "speed " << speed;
            EXPECT_TRUE(on_roof()) << "speed " << speed << " is at " << head->x << "," << head->y;
            head->destroy();
        }
    }
}

}  // namespace
}  // namespace vyx
