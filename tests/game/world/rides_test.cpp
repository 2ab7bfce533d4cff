/*
 * Sends a player over jump pads and through elevators, paying with the use key and stepping the
 * game until a pad, a door or the player's position has changed. The pads and elevators come from
 * extra lines in the arena's definition. Recording sessions catch the messages that a purchase or
 * a ride sends to other players.
 */
#include "game/allies/bot.hpp"
#include "game/rounds/spawning.hpp"
#include "game/world/elevator.hpp"
#include "game/world/jump_pad.hpp"
#include "shopper.hpp"
#include "support/recording_session.hpp"

namespace vyx {
namespace {

using JumpPads = Shopper;

TEST_F(JumpPads, CostAHundredOnceAndThenTen) {
    start_arena({.more = "place obj_jumper 615 448 power=10"});
    auto& pad = *find<obj_jumper>();
    EXPECT_EQ(spent_by_using(99), 0);
    EXPECT_EQ(spent_by_using(500), 100);
    step(200);
    EXPECT_EQ(spent_by_using(500), 10);
    step(200);
    // The pad is still on 200 steps after the payment. The player then has to be thrown up before
    // it goes off.
    ASSERT_TRUE(pad.activated);

    player().x = pad.x + 16;
    step(15);
    EXPECT_LT(player().y, here.y - 64);
    EXPECT_TRUE(step_until([&] { return !pad.activated; }, 10));
}

TEST_F(JumpPads, RiseUnseenForTheZombiesWhileThePlayerIsAbove) {
    start_arena({.more = "place obj_solid 584 320\nplace obj_jumper 700 448\nplace obj_jumper 1700 448"});
    auto& seen = *nearest<obj_jumper>(here);
    auto& unseen = *furthest<obj_jumper>(here);
    player().y = 288;
    // The block at y 320 carries the player at 288. The far pad rises between step 28 and step 32,
    // without being switched on, and one step back on the ground lowers it again.
    step(28);
    EXPECT_FALSE(unseen.raised());
    step(4);
    EXPECT_TRUE(unseen.raised());
    EXPECT_FALSE(unseen.activated);
    EXPECT_FALSE(seen.raised());

    player().y = here.y;
    step();
    EXPECT_FALSE(unseen.raised());
}

TEST_F(JumpPads, APurchaseIsAnnouncedUnlessAPeersIsRunning) {
    start_arena({.more = "place obj_jumper 615 448"});
    auto& session = create<RecordingJoiner>();
    find<obj_jumper>()->switch_on_for_peer();
    // A peer's use counts as the first payment, so this one costs 10 and not 100.
    EXPECT_EQ(spent_by_using(500), 10);
    EXPECT_TRUE(session.sent<wire::JumperUse>().empty());

    // By now the peer's run is over, and the same purchase is announced, once.
    step(220);
    EXPECT_EQ(spent_by_using(500), 10);
    const auto sent = session.sent<wire::JumperUse>();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].pad, 1);
    EXPECT_EQ(sent[0].slot, 2);
}

// Works with two elevators 800 apart that lead to each other. Only the first one names a spawn
// point.
class Elevators : public Shopper {
protected:
    static constexpr Vec2 there{1400, here.y};

    void start_at(int frames_per_second) {
        start_arena({.frames_per_second = frames_per_second,
                     .more = "place obj_elevator 600 448 to=1400,448 spawn=1800,448\n"
                             "place obj_elevator 1400 448 to=600,448"});
    }

    void open_and_pay() {
        // The first use just opens the doors and is free. They get one second of steps, at
        // whatever frame rate, before the ride itself is paid for; 99 is too little for it.
        EXPECT_EQ(spent_by_using(150), 0);
        step(room().speed);
        EXPECT_EQ(spent_by_using(99), 0);
        EXPECT_EQ(spent_by_using(150), 100);
    }
};

TEST_F(Elevators, ARideCarriesThePlayerSafelyAndOpensItsSpawnPoint) {
    start_at(30);
    set_invulnerable(true);
    auto& session = create<RecordingHost>();
    open_and_pay();
    ASSERT_TRUE(step_until([&] { return player().position() == there; }, 25));
    EXPECT_TRUE(player().in_elevator);
    // The player is at the destination at once but counts as inside until the doors there have let
    // him out.
    step(25);
    EXPECT_FALSE(player().in_elevator);
    EXPECT_EQ(count_of<obj_elevator_doors>(), 1);
    EXPECT_EQ(count_of<obj_spawn_spot>(), 1);

    const auto sent = session.sent<wire::ElevatorDoor>();
    // The first message is for the opening of the doors and the second for the ride.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_FALSE(sent[0].ride);
    EXPECT_TRUE(sent[1].ride);
}

TEST_F(Elevators, TheDoorsEndUpRightWhenTheirStepsDoNotAddUp) {
    start_at(30);
    room().speed = 45;  // Steps of 0.067.
    const auto& origin = *nearest<obj_elevator>(here);
    const auto& destination = *nearest<obj_elevator>(there);
    open_and_pay();
    ASSERT_TRUE(step_until([&] { return destination.have_doors(); }, 60));
    // Exact equality is meant: a scale that merely added up its steps could end close to shut
    // without being shut.
    EXPECT_EQ(origin.panels.door_scale, SlidingDoors::shut);

    ASSERT_TRUE(step_until([&] { return !destination.have_doors(); }, 200));
    EXPECT_LT(destination.panels.door_scale, 0.1);
    step(40);
    EXPECT_EQ(destination.panels.door_scale, SlidingDoors::shut);
}

TEST_F(Elevators, APeersRideTakesAlongWhoeverStandsInside) {
    start_at(60);
    auto& bot = create<obj_bot>(here);
    bot.hp = 0;
    set_money(0);
    // Starting the ride directly needs neither the use key nor money, and it takes the downed bot
    // along with the player.
    nearest<obj_elevator>(here)->start_ride();
    step(45);
    EXPECT_EQ(player().position(), there);
    EXPECT_NEAR(bot.x, there.x, 16);
}

}  // namespace
}  // namespace vyx
