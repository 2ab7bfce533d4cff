/*
 * Buys weapons from wall shops and upgrades or power-ups from machines, then checks what was spent
 * and which slot, magazine and reserve result. A shop test usually hangs a single shop where the
 * player stands, rolls it until it offers the wanted weapon, sets the purse and presses use.
 * Tables of cases run through one arena, so held weapons and purses carry over from row to row
 * unless the loop sets them again. Tests for two players give each a purse and a pad of their own.
 */
#include <set>

#include "assets/sprites.hpp"
#include "game/core/unlocks.hpp"
#include "game/world/machines.hpp"
#include "game/world/pickups.hpp"
#include "game/world/wall_buys.hpp"
#include "game/world/weapon_grant.hpp"
#include "shopper.hpp"

namespace vyx {
namespace {

using enum Weapon;
using testing::UnorderedElementsAre;

// The flag is part of the code, so an upgraded weapon does not compare equal to the plain one.
constexpr WeaponCode upgraded(Weapon weapon) {
    return {weapon, true};
}

class Shops : public Shopper {
protected:
    // Takes down every other shop first, so that a use can only reach this one. A reference from
    // an earlier call is therefore no good after the next. An unknown type name throws, but the
    // cast is unchecked, so the name has to be that of a weapon shop.
    obj_weapon_parent& hang(std::string_view type) {
        destroy_all<obj_weapon_parent>();
        return static_cast<obj_weapon_parent&>(create(*definition.types.at(std::string(type)), here));
    }

    // Hiding the shop for one step makes it choose anew. After 100 rolls this gives up without a
    // word, and a weapon that never came up then shows as a wrong price or weapon in the caller's
    // checks.
    void roll_until(obj_weapon_parent& shop, Weapon wanted) {
        for (int roll = 0; roll < 100 && shop.weapon != wanted; ++roll) {
            shop.hide_for_a_while(1);
            step();
        }
    }
};

TEST_F(Shops, EveryWallWeaponSellsAtItsPrice) {
    struct Sale {
        std::string_view wall;
        Weapon weapon;
        int price;
        int magazine;
    };
    // The price belongs to the wall and the weapon together: an ak47 costs 130 at one wall and 250
    // at another. The chainsaw has to stay last, because the check after the loop tries to buy it
    // again.
    const Sale sales[] = {
        {"obj_pistol_pickup", pistol, 60, 7},      {"obj_pistol_pickup", deagle, 100, 7},
        {"obj_pistol_pickup", murphy, 120, 28},    {"obj_smg_pickup", uzi, 150, 30},
        {"obj_smg_pickup", mp5, 180, 30},          {"obj_smg_pickup", thompson, 180, 30},
        {"obj_mg_pickup", ak47, 130, 30},          {"obj_mg_pickup", aug, 130, 30},
        {"obj_mg_pickup", famas, 120, 30},         {"obj_shotguns_pickup", shotgun, 200, 6},
        {"obj_shotguns_pickup", spas, 230, 10},    {"obj_shotguns_pickup", lupara, 250, 2},
        {"obj_rifles_pickup", rifle, 120, 7},      {"obj_rifles_pickup", awp, 170, 5},
        {"obj_rifles_pickup", winchester, 200, 7}, {"obj_pickup_rifle", rifle, 130, 7},
        {"obj_pickup_uzi", uzi, 150, 30},          {"obj_pickup_mp5", mp5, 180, 30},
        {"obj_pickup_shotgun", shotgun, 200, 6},   {"obj_pickup_heavygun", minigun, 1300, 1000},
        {"obj_pickup_ak", ak47, 250, 30},          {"obj_pickup_famas", famas, 200, 30},
        {"obj_pickup_chainsaw", chainsaw, 250, 0},
    };
    start_arena();
    settle();
    // Without this the shop never offers the awp, and its row could not be rolled.
    unlock_weapon(awp);
    for (const Sale& sale : sales) {
        SCOPED_TRACE(fmt::format("{} at {}", sale.wall, sale.price));
        roll_until(hang(sale.wall), sale.weapon);
        // One round is no full magazine in any row, so the last check proves that the purchase set
        // the count, down to 0 for the chainsaw.
        gun().bul[sale.weapon] = 1;
        // One short of the price must buy nothing.
        EXPECT_EQ(spent_by_using(sale.price - 1), 0);
        EXPECT_EQ(spent_by_using(2000), sale.price);
        EXPECT_EQ(gun().weapon, sale.weapon);
        EXPECT_EQ(gun().bul[sale.weapon], sale.magazine);
    }
    EXPECT_EQ(spent_by_using(2000), 0) << "nobody needs a second chainsaw";
}

TEST_F(Shops, TheChainsawIsNotOfferedWhileEitherSawIsHeld) {
    start_arena();
    settle();
    const std::pair<WeaponCode, bool> cases[] = {{uzi, true}, {chainsaw, false}, {upgraded(chainsaw), false}};
    for (const auto& [held, offered] : cases) {
        SCOPED_TRACE(fmt::format("{}{}", weapon_info(held.base()).name, held.upgraded() ? ", upgraded" : ""));
        gun().slot2 = held;
        scr_change_weapon_slot2(gun());
        hang("obj_pickup_chainsaw");
        step(8);
        EXPECT_EQ(shows("250$#E- for Bloodbath"), offered);
        EXPECT_EQ(spent_by_using(2000), offered ? 250 : 0);
    }
}

TEST_F(Shops, AWeaponGoesToTheSlotThatSuitsIt) {
    struct Case {
        WeaponCode slot1, slot2;
        Slot in_hand;
        WeaponCode slot1_after, slot2_after;
        Slot in_hand_after;
    };
    // An empty second slot is filled first; otherwise the weapon in hand is replaced, or the
    // second slot when the melee weapon is in hand. A plain uzi already held is taken in hand and
    // not doubled. With one in both slots, the hand moves to the other slot, even if the copy
    // there is upgraded.
    const Case cases[] = {
        {pistol, none, Slot::first, pistol, uzi, Slot::second},
        {pistol, rifle, Slot::first, uzi, rifle, Slot::first},
        {pistol, rifle, Slot::melee, pistol, uzi, Slot::second},
        {uzi, rifle, Slot::second, uzi, rifle, Slot::first},
        {uzi, none, Slot::first, uzi, none, Slot::first},
        {uzi, uzi, Slot::first, uzi, uzi, Slot::second},
        {upgraded(uzi), uzi, Slot::second, upgraded(uzi), uzi, Slot::first},
    };
    start_arena();
    for (const Case& c : cases) {
        // Names the row by its index, which works only while `c` is a reference into the table.
        SCOPED_TRACE(&c - cases);
        gun().slot1 = c.slot1;
        gun().slot2 = c.slot2;
        gun().usedslot = c.in_hand;
        give_weapon(player(), {.weapon = uzi});
        EXPECT_EQ(gun().slot1, c.slot1_after);
        EXPECT_EQ(gun().slot2, c.slot2_after);
        EXPECT_EQ(gun().usedslot, c.in_hand_after);
        // The weapon in hand is stored apart from the slots, so the two could disagree after a
        // change.
        EXPECT_EQ(gun().weapon, gun().slot_in_use());
    }
}

TEST_F(Shops, AnUpgradedCopyIsRefilledAtDoubleThePrice) {
    start_arena();
    settle();
    gun().slot2 = upgraded(shotgun);
    gun().clip[shotgun] = 20;
    hang("obj_pickup_shotgun");
    // A plain shotgun costs 200 here. The upgraded one is refilled for twice that and stays
    // upgraded, with no plain copy beside it.
    EXPECT_EQ(spent_by_using(1000), 400);
    EXPECT_EQ(gun().weapon, upgraded(shotgun));
    EXPECT_FALSE(gun().holds(shotgun));
    EXPECT_EQ(gun().clip[shotgun], 60);
}

TEST_F(Shops, DoubleAmmunitionCountsInShopsButNotForATopUp) {
    start_arena();
    find<obj_level_counter>()->double_ammo = true;
    const auto reserve_from = [&](std::string_view wall, Weapon weapon) {
        roll_until(hang(wall), weapon);
        set_money(1000);
        // Starting from 0 makes the result what this one use has given.
        gun().clip[weapon] = 0;
        use();
        return gun().clip[weapon];
    };
    // The order matters: the ak47 bought here is already held when the next line buys it again,
    // and gets 300 instead of 600.
    EXPECT_EQ(reserve_from("obj_mg_pickup", ak47), 600);
    EXPECT_EQ(reserve_from("obj_pickup_ak", ak47), 300);
    EXPECT_EQ(reserve_from("obj_rifles_pickup", rifle), 105);
}

TEST_F(Shops, TheAwpIsNotOfferedUntilItIsUnlocked) {
    start_arena();
    auto& shop = hang("obj_rifles_pickup");
    std::set<Weapon> offered;
    for (int roll = 0; roll < 40; ++roll) {
        shop.hide_for_a_while(1);
        step();
        offered.insert(shop.weapon);
    }
    // Both other rifles have to turn up as well, so the loop must roll often enough to hit each of
    // them.
    EXPECT_THAT(offered, UnorderedElementsAre(rifle, winchester));
}

TEST_F(Shops, AShopIsSoldOutForTheRoundAndAFixedBuyForAWhile) {
    start_arena();
    auto& shop = hang("obj_smg_pickup");
    spent_by_using(1000);
    step(200);
    EXPECT_EQ(spent_by_using(1000), 0);
    shop.restock();
    // Which weapon is on offer is up to the roll, and with it the price, so any payment will do.
    EXPECT_GT(spent_by_using(1000), 0);

    auto& fixed = hang("obj_pickup_uzi");
    spent_by_using(1000);
    // Still hidden after 95 steps and back after 100. The earlier `shop` is gone by now, since
    // hanging this one destroyed it.
    step(95);
    EXPECT_FALSE(fixed.visible);
    step(5);
    EXPECT_TRUE(fixed.visible);
}

TEST_F(Shops, ChallengeKeepsOnlyACheapChainsaw) {
    start_arena({.mode = GameMode::challenge,
                 .more = "place obj_smg_pickup 400 448\nplace obj_pickup_ak 450 448\n"
                         "place obj_upgrade_machine 800 424\nplace obj_random_machine 900 448\n"
                         "place obj_pickup_chainsaw 600 448"});
    EXPECT_EQ(count_of<obj_weapon_parent>(), 1);
    EXPECT_FALSE(exists<VendingMachine>());
    // The chainsaw is the only one left of the three wall buys and costs 100 here instead of 250.
    EXPECT_EQ(spent_by_using(500), 100);
}

TEST_F(Shops, ATapOnThePromptBuys) {
    quit();
    // Set while no game is running, so that the next start already sees the system with touch.
    options.system = SystemType::android;
    start_arena();
    settle();
    hang("obj_pickup_uzi");
    set_money(200);
    step(15);
    // Taps where the prompt was drawn; with no prompt on screen `at` throws and the test fails
    // here.
    click(drawn(spr_message).at(0).position);
    EXPECT_EQ(gun().weapon, Weapon::uzi);
    EXPECT_EQ(global().money(), 50);
}

TEST_F(Shops, PlayerTwoPaysFromTheSecondPurse) {
    obj_player2& second = start_split_screen();
    hang("obj_pickup_uzi");
    set_money(100);
    set_money2(150);
    // Player 1 is short of the 150 and must not get the weapon out of the other purse, which holds
    // exactly enough.
    use_with_pad(0);
    EXPECT_EQ(global().money2(), 150);
    use_with_pad(1);
    EXPECT_EQ(global().money(), 100);
    EXPECT_EQ(global().money2(), 0);
    EXPECT_EQ(second.gun()->weapon, uzi);
    EXPECT_EQ(gun().weapon, pistol);
}

using Machines = Shopper;

TEST_F(Machines, TheWeaponInHandIsUpgradedOnce) {
    start_arena({.more = "place obj_upgrade_machine 580 424"});
    const std::pair<Weapon, std::string_view> upgrades[] = {
        {rifle, "ACC-Rifle"}, {minigun, "MiniDeathBringer"}, {raygun, "Nameless"}, {chainsaw, "LongerSaw"}};
    for (const auto& [weapon, name] : upgrades) {
        SCOPED_TRACE(name);
        settle();
        give_weapon(player(), {.weapon = weapon, .magazine = 5});
        // The uzi is not the weapon in hand, so rounds in its reserve show that an upgrade fills
        // up other weapons too.
        gun().clip[uzi] = 0;
        EXPECT_EQ(spent_by_using(1499), 0);
        EXPECT_EQ(spent_by_using(4000), 1500);
        EXPECT_TRUE(shows(name));
        EXPECT_EQ(gun().slot_in_use(), upgraded(weapon));
        EXPECT_GT(gun().clip[uzi], 0);
        // What is upgraded already is not taken a second time, however full the purse.
        EXPECT_EQ(spent_by_using(4000), 0);
    }
    // The chainsaw came last in the table, so it is still in hand.
    EXPECT_EQ(gun().sprite_index, spr_chainsaw_upgrade);
}

TEST_F(Machines, WithBothPlayersThereTheOneWhoPaysGetsTheUpgrade) {
    obj_player2& second = start_split_screen();
    // Both players stand within reach of it, so only the pad that was pressed can tell who is
    // buying.
    create<obj_upgrade_machine>(580, 424);
    give_weapon(player(), {.weapon = uzi, .magazine = 30});
    set_money(3000);
    set_money2(3000);

    use_with_pad(0);
    EXPECT_EQ(gun().weapon, upgraded(uzi));
    EXPECT_EQ(second.gun()->weapon, pistol);
    EXPECT_TRUE(shows("ZemiGun"));

    // Player 1 holds an upgraded weapon by now, so this press must cost nothing: 3000 less one
    // upgrade leaves the 1500 checked below.
    use_with_pad(0);
    use_with_pad(1);
    EXPECT_EQ(second.gun()->weapon, upgraded(pistol));
    EXPECT_EQ(global().money(), 1500);
    EXPECT_EQ(global().money2(), 1500);
}

TEST_F(Machines, PowerUpsSellFromRoundTwentyOneAtATime) {
    // From its left edge the player cannot reach the outlet.
    start_arena({.more = "place obj_random_machine 618 448"});
    global().level = 19;
    EXPECT_EQ(spent_by_using(1000), 0);
    EXPECT_TRUE(shows("round 20"));

    global().level = 20;
    EXPECT_EQ(spent_by_using(1000), 500);
    ASSERT_TRUE(exists<obj_pickup_powerup>());
    // Even a little to the side of where it came out, a power-up still lying there keeps the
    // machine from selling another.
    find<obj_pickup_powerup>()->x += 12;
    EXPECT_EQ(spent_by_using(1000), 0);
}

}  // namespace
}  // namespace vyx
