/*
 * Opens doors by purchase, key, trap, blast and message from a peer, and checks what follows. The
 * Shopper base supplies the player's spot, the doorway and spent_by_using(), which gives the
 * player a purse, uses what is there and returns the cost. An opened door stops being solid first
 * and disappears some frames later, so the tests step on before they look at the path grid, the
 * next round to unlock or the messages.
 */
#include "game/world/door.hpp"

#include "game/allies/bot.hpp"
#include "game/world/pickups.hpp"
#include "shopper.hpp"
#include "support/recording_session.hpp"

namespace vyx {
namespace {

using testing::ElementsAre;

class Doors : public Shopper {
protected:
    /// Buys one door after another, and returns what each cost.
    std::vector<double> buy_doors(int count) {
        // The doors wait at 1500 and are brought to the doorway one at a time, so each purchase
        // meets a single door.
        for (int i = 0; i < count; ++i) create<obj_door>(1500, here.y);
        // High enough that no door in the batch is still locked by its round.
        global().level = 30;
        std::vector<double> prices;
        for (int i = 0; i < count; ++i) {
            find<obj_door>()->move_to(doorway);
            prices.push_back(spent_by_using(5000));
            // The bought door has to be gone before find() is asked for the next one.
            step(6);
        }
        return prices;
    }
};

TEST_F(Doors, EachCostsMoreUpToACap) {
    start_arena();
    EXPECT_THAT(buy_doors(8), ElementsAre(200, 250, 300, 350, 400, 450, 500, 500));
    EXPECT_FALSE(exists<obj_door>());

    global().difficulty = Difficulty::easy;
    // The new batch starts again at 200, and on easy the price stops at 350.
    EXPECT_THAT(buy_doors(5), ElementsAre(200, 250, 300, 350, 350));

    create<RecordingHost>();
    // The difficulty is still easy. With a session each door costs 50 more, from 200 + 50 up to
    // 350 + 50.
    EXPECT_THAT(buy_doors(4), ElementsAre(250, 300, 350, 400));
}

TEST_F(Doors, StayLockedUntilTheirRound) {
    start_arena({.more = "place obj_door 614 448"});
    global().level = 4;
    // Money does not help before the round, so nothing may be taken.
    EXPECT_EQ(spent_by_using(5000), 0);
    EXPECT_TRUE(shows("at ROUND 5"));

    global().level = 5;
    // One short of the price: the door stays shut and its cell blocked.
    EXPECT_EQ(spent_by_using(199), 0);
    EXPECT_TRUE(path_grid()->blocked(doorway));
    EXPECT_EQ(spent_by_using(200), 200);
    EXPECT_FALSE(find<obj_door>()->solid());
    step(6);
    // The first door opens from round 5, and opening it moves the next one to round 7.
    EXPECT_EQ(global().door_unlock, 7);
    EXPECT_FALSE(path_grid()->blocked(doorway));
    EXPECT_TRUE(door_was_opened(1));

    restart_room();
    step(2);
    // A restarted room forgets which doors were open.
    EXPECT_FALSE(door_was_opened(1));
}

TEST_F(Doors, AGreenOneOpensForNothingToTheGreenKeyAlone) {
    start_arena({.more = "place obj_door 614 448 colour=green\nplace obj_key 600 448\n"
                         "place obj_key 400 448 colour=green"});
    EXPECT_EQ(spent_by_using(5000), 0);
    // The plain key at the player's feet has been picked up and did not open the door. The one
    // left is the green key at 400.
    EXPECT_EQ(count_of<obj_key>(), 1);
    EXPECT_TRUE(find<obj_door>()->solid());
    EXPECT_TRUE(shows("Green key needed"));

    find<obj_key>()->move_to(here);
    EXPECT_EQ(spent_by_using(0), 0);
    step(6);
    EXPECT_FALSE(exists<obj_door>());
}

TEST_F(Doors, OnEasyThereAreNeitherKeysNorGreenDoors) {
    finish_startup();
    // The difficulty has to be set before the arena places its objects, as it decides whether the
    // key is there at all.
    global().difficulty = Difficulty::easy;
    start_arena({.more = "place obj_door 614 448 colour=green\nplace obj_key 400 448 colour=green"});
    EXPECT_FALSE(exists<obj_key>());
    EXPECT_EQ(spent_by_using(200), 200);
}

TEST_F(Doors, ATrapBlowsInItsRoundAtACostAndIsNotAnnounced) {
    start_arena({.more = "place obj_door 614 448 trap=1"});
    auto& session = create<RecordingHost>();
    set_money(1000);
    global().level = 7;
    step(30);
    ASSERT_TRUE(find<obj_door>()->solid());

    global().level = 8;
    ASSERT_TRUE(step_until([] { return !find<obj_door>()->solid(); }, 8));
    // Pressed while the door is already blowing up, to show that this buys nothing: 1000 - 100 =
    // 900.
    tap(find<obj_level_counter>()->use_key);
    ASSERT_TRUE(step_until([] { return !exists<obj_door>(); }, 30));
    EXPECT_EQ(global().money(), 900) << "the blast costs 100, and nobody can pay for its remains";
    // A door opened by its trap moves the unlock round on like a bought one.
    EXPECT_EQ(global().door_unlock, 7);
    EXPECT_TRUE(session.sent<wire::DoorOpen>().empty());
}

TEST_F(Doors, ABlastFinesOnlyAPurseThatCanPayAndNeverInChallenge) {
    struct Case {
        GameMode mode;
        double purse;
        double left;
    };
    // A purse of 99 cannot pay the 100 and is left whole, 100 is emptied, and in challenge 250
    // stays 250.
    for (const auto [mode, purse, left] : {Case{GameMode::carnage, 99, 99}, Case{GameMode::carnage, 100, 0},
                                           Case{GameMode::challenge, 250, 250}}) {
        start_arena({.mode = mode, .more = "place obj_door 614 448"});
        set_money(purse);
        find<obj_door>()->blow_open();
        ASSERT_TRUE(step_until([] { return !exists<obj_door>(); }, 30));
        EXPECT_EQ(global().money(), left) << purse;
    }
}

TEST_F(Doors, ADownedBotKeepsThePromptForItself) {
    start_arena({.more = "place obj_door 614 448"});
    global().level = 5;
    // With no health left the bot counts as downed. Its prompt takes the key press, although round
    // and purse would do for the door.
    create<obj_bot>(660, here.y).hp = 0;
    EXPECT_EQ(spent_by_using(200), 0);
}

TEST_F(Doors, OpenTheirOwnSpawnPointsOrElseTheNearestPlace) {
    start_arena({.more = "place obj_spawn_place 1500 448\nplace obj_spawn_place 1800 448\n"
                         "place obj_door 1400 448\nplace obj_door 1300 448 spawn=1700,448;1900,448"});
    const auto open_points = [] {
        std::vector<double> places;
        for (const Entity& entity : each<Entity>()) {
            if (entity.type_name() == "obj_spawn_here") places.push_back(entity.x);
        }
        return places;
    };
    // This is the door at 1400, which names no points, so the nearer place at 1500 opens and the
    // one at 1800 does not.
    find<obj_door>()->remove_quietly();
    EXPECT_THAT(open_points(), ElementsAre(1500));
    // The second door lists its own points, 1700 and 1900, and these are added to the one already
    // open.
    find<obj_door>()->remove_quietly();
    EXPECT_THAT(open_points(), ElementsAre(1500, 1700, 1900));
}

TEST_F(Doors, TheHostPassesAJoinersOpeningOn) {
    start_arena({.more = "place obj_door 900 448"});
    step(5);
    auto& session = create<RecordingHost>();
    find<obj_door>()->open_for_peer(3);
    step(6);
    const auto sent = session.sent<wire::DoorOpen>();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].door, 1);
    // The message carries the joiner's slot and not the host's.
    EXPECT_EQ(sent[0].slot, 3);
}

TEST_F(Doors, AJoinerAnnouncesOnlyItsOwnOpenings) {
    start_arena({.more = "place obj_door 900 448\nplace obj_door 614 448"});
    step(5);
    auto& session = create<RecordingJoiner>();
    global().level = 7;
    // Opens the door at 900 in a peer's name. The joiner then buys the other one, now the second
    // and so priced at 250.
    find<obj_door>()->open_for_peer(1);
    EXPECT_EQ(spent_by_using(250), 250);
    step(6);
    const auto sent = session.sent<wire::DoorOpen>();
    ASSERT_EQ(sent.size(), 1);
    // Door 2 in slot 2 is the joiner's own purchase. The peer's opening must not be sent back.
    EXPECT_EQ(sent[0].door, 2);
    EXPECT_EQ(sent[0].slot, 2);
}

}  // namespace
}  // namespace vyx
