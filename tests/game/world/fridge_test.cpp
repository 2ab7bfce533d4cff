/*
 * Buys from the fridge again and again, and follows where it stands, what it gives and whom it
 * gives it to. A draw takes time: buy() pays and waits for the result, and clear_away() then
 * removes the leftovers and waits until the fridge is ready, so repeated draws need both in turn.
 * Other tests move the fridge between its places, open it for a peer or a bot, and check what a
 * host or a joiner sends.
 */
#include "game/world/fridge.hpp"

#include <set>

#include "assets/sounds.hpp"
#include "game/allies/bot.hpp"
#include "game/allies/bot_weapon.hpp"
#include "game/core/trophies.hpp"
#include "game/weapons/meat.hpp"
#include "game/world/pickups.hpp"
#include "shopper.hpp"
#include "support/recording_session.hpp"

namespace vyx {
namespace {

using enum Weapon;
using testing::UnorderedElementsAre;

class Fridge : public Shopper {
protected:
    /// With one spot, at the player.
    void start_at_fridge() {
        // The fridge is placed at 0, 0 and moves to the one spot, which puts it within the
        // player's reach.
        start_arena({.more = "place obj_fridge_place 600 472\nplace obj_fridge 0 0"});
        set_invulnerable(true);
        step(5);
    }

    /// Returns what it cost.
    double buy() {
        const double price = spent_by_using(1000);
        // Leaves time for the weapon to reach the player's hands before the caller looks.
        step(30);
        return price;
    }

    void clear_away() {
        destroy_all<obj_pickup_powerup>();
        // Bait is moved far off instead of being destroyed.
        for (obj_meat& bait : each<obj_meat>()) bait.move_to({1800, 400});
        step_until([] { return map_fridge()->ready(); });
    }
};

TEST_F(Fridge, DrawsOnlyUnlockedWeaponsThatAreNotHeldAndAwardsItsTrophies) {
    start_at_fridge();
    // One short of the price of 300.
    EXPECT_EQ(spent_by_using(299), 0);
    std::set<Weapon> won;
    for (int draw = 0; draw < 80; ++draw) {
        // Both slots are reset for every draw: the m60 is held and so must not be won, and the
        // empty second slot shows what was.
        gun().slot1 = WeaponCode{m60, true};
        gun().slot2 = none;
        ASSERT_EQ(buy(), 300);
        // A draw may bring something other than a weapon, and the slot then stays empty.
        if (!gun().slot2.empty()) won.insert(gun().slot2.base());
        clear_away();
    }
    // Works both ways: no other weapon may turn up, and each of these six has to within 80 draws.
    EXPECT_THAT(won, UnorderedElementsAre(m32, flamer, spas, rpk, db_shotgun, p90));
    EXPECT_TRUE(owns_trophy(Trophy::meaty_strike));
    EXPECT_TRUE(owns_trophy(Trophy::hide_and_seek));
}

TEST_F(Fridge, NeverVanishesOnEasy) {
    start_at_fridge();
    global().difficulty = Difficulty::easy;
    for (int draw = 0; draw < 40; ++draw) {
        buy();
        clear_away();
    }
    EXPECT_THAT(sounds(), testing::Not(testing::Contains(snd_fridge_vanish)));
}

TEST_F(Fridge, TheWarChestPaysForThreeDraws) {
    finish_startup();
    grant_overkill(Overkill::war_chest);
    start_at_fridge();
    // The purse could pay each time, so a price of 0 means a free draw. The fourth one costs the
    // full 300.
    for (const int price : {0, 0, 0, 300}) {
        EXPECT_EQ(buy(), price);
        EXPECT_FALSE(map_fridge()->ready());
        clear_away();
    }
}

TEST_F(Fridge, MovesToAnotherFloorAndLeavesAPowerUp) {
    // Two places share a floor and the third is higher up. A move between the first two would
    // leave y unchanged and fail below.
    start_arena({.more = "place obj_fridge_place 900 472\nplace obj_fridge_place 1000 472\n"
                         "place obj_fridge_place 1200 200\nplace obj_fridge 0 0"});
    auto& session = create<RecordingHost>();
    step(5);
    EXPECT_FALSE(exists<obj_fridge_place>());
    // Taking up its first place is not a move, so no power-up is left.
    EXPECT_FALSE(exists<obj_pickup_powerup>());
    for (int move = 0; move < 6; ++move) {
        const Vec2 before = map_fridge()->position();
        map_fridge()->relocate_soon();
        step();
        EXPECT_NE(map_fridge()->y, before.y);
        EXPECT_EQ(session.sent<wire::FridgeMoved>().back().x, map_fridge()->x);
        ASSERT_TRUE(exists<obj_pickup_powerup>());
        EXPECT_NEAR(find<obj_pickup_powerup>()->x, before.x, 16);
        // Cleared so that the next move has to leave one of its own.
        destroy_all<obj_pickup_powerup>();
    }
}

TEST_F(Fridge, StaysPutWithoutASpot) {
    start_arena({.more = "place obj_fridge 900 472"});
    step(5);
    map_fridge()->relocate_soon();
    step();
    EXPECT_EQ(map_fridge()->position(), (Vec2{900, 472}));
}

TEST_F(Fridge, AJoinerAsksTheHostToMoveIt) {
    start_arena({.more = "place obj_fridge_place 900 472"});
    auto& session = create<RecordingJoiner>();
    auto& fridge = create<obj_fridge>(700, 472);
    step(10);
    fridge.relocate_soon();
    step();
    // The joiner's fridge stays where it is and leaves nothing. All that happens is one message to
    // the host.
    EXPECT_EQ(fridge.x, 700);
    EXPECT_FALSE(exists<obj_pickup_powerup>());
    EXPECT_EQ(session.sent<wire::FridgeMoved>().size(), 1);
}

TEST_F(Fridge, APeersPurchaseIsShownAndPassedOnButGivesNothing) {
    start_at_fridge();
    auto& session = create<RecordingHost>();
    map_fridge()->open_for_peer(3);
    // While the fridge is open for the peer, the player cannot buy and is not charged.
    EXPECT_EQ(spent_by_using(1000), 0);
    step(100);
    EXPECT_TRUE(map_fridge()->ready());
    EXPECT_TRUE(gun().slot2.empty());
    ASSERT_EQ(session.sent<wire::FridgeBought>().size(), 1);
    EXPECT_EQ(session.sent<wire::FridgeBought>()[0].slot, 3);
}

TEST_F(Fridge, ArmsTheNearestBot) {
    start_at_fridge();
    auto& bot = create<obj_bot>(900, here.y);
    step();
    ASSERT_TRUE(bot.mygun);
    // Just these two weapons are accepted, because the check on goodnes below knows their values.
    const auto armed = [&] { return bot.mygun->weapon == spas || bot.mygun->weapon == rpk; };
    // Draws are random, so the bot gets up to six tries to be given one of the two.
    for (int draw = 0; draw < 6 && !armed(); ++draw) {
        clear_away();
        map_fridge()->open_for_bot();
        step(30);
    }
    ASSERT_TRUE(armed());
    EXPECT_EQ(map_fridge()->goodnes, bot.mygun->weapon == spas ? 16 : 13);
    EXPECT_TRUE(gun().slot2.empty());
}

TEST_F(Fridge, TheAccessoryGivesOneWeaponAndGoes) {
    finish_startup();
    // Stocked before the arena starts, so that the second fridge is there from the beginning.
    set_stock(Item::fridgenator, 1);
    start_at_fridge();
    EXPECT_EQ(count_of<obj_fridge>(), 2);
    step(30);
    EXPECT_FALSE(gun().slot2.empty());
    EXPECT_EQ(count_of<obj_fridge>(), 1);
    // The fridge that remains is the map's own, still at the player's spot.
    EXPECT_EQ(map_fridge()->x, here.x);
}

}  // namespace
}  // namespace vyx
