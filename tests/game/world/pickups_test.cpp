/*
 * Lets a player pick up power-ups, materials, bullet upgrades and money, and checks what is
 * gained, what vanishes and what goes out to other players. Things dropped at `here` are collected
 * within a few steps, while those at a spot out of reach show the rules for their own lifetime and
 * place. Each fixture test starts its own arena, and the money tests do without the Pickups
 * helpers. The message test needs no game at all and only encodes and decodes.
 */
#include "game/world/pickups.hpp"

#include "assets/sprites.hpp"
#include "game/allies/bot.hpp"
#include "game/core/dialog.hpp"
#include "game/multiplayer/receivers.hpp"
#include "shopper.hpp"
#include "support/recording_session.hpp"

namespace vyx {
namespace {

class Pickups : public Shopper {
protected:
    static constexpr Vec2 out_of_reach{896, 448};

    void take(PowerUp kind) {
        drop_power_up(here, kind);
        step(6);
    }
};

TEST_F(Pickups, EachPowerUpHasItsEffect) {
    start_arena();
    set_money(0);
    global().level = 12;
    player().hp = 3;
    gun().clip[Weapon::uzi] = 0;
    auto& downed = create<obj_bot>(out_of_reach);
    downed.hp = 0;
    // Every kind is taken in one arena, so the values set above leave room for each effect to
    // show: an empty clip, 3 hp and no money.
    for (int kind = 0; kind < power_up_count; ++kind) take(static_cast<PowerUp>(kind));

    EXPECT_GT(global().adrenaline, 0);
    EXPECT_GT(gun().clip[Weapon::uzi], 0);
    EXPECT_EQ(global().money(), 100);
    EXPECT_EQ(player().hp, full_hp);
    EXPECT_TRUE(downed.down());
    EXPECT_EQ(global().temp_grip, 60);
    EXPECT_TRUE(shield_is_up());

    EXPECT_FALSE(exists<obj_pickup_powerup>());
    // The prize is the only thing left over from the whole series, and it has to go by itself
    // within 60 steps.
    EXPECT_EQ(count_of<obj_prize>(), 1);
    EXPECT_TRUE(step_until([] { return !exists<obj_prize>(); }, 60));
}

TEST_F(Pickups, MaterialsAreStockedAndUpgradesNeverRepeat) {
    start_arena();
    set_stock(Material::ammo, 5);
    drop_material(here, Material::ammo);
    step(6);
    EXPECT_EQ(stock(Material::ammo), 6);

    // Each drop is compared only with the upgrade held just before it; one from further back may
    // come again.
    for (int drop = 0; drop < 20; ++drop) {
        const BulletUpgrade before = bullet_upgrade();
        drop_bullet_upgrade(here);
        step(6);
        EXPECT_NE(bullet_upgrade(), before);
    }
}

TEST_F(Pickups, ADropInABadPlaceIsLostButAPlacedOneStays) {
    start_arena();
    for (const Vec2 place : {Vec2{350, 448}, Vec2{1760, 448}, Vec2{896, Arena::floor_y}}) {
        drop_power_up(place, PowerUp::cash);
        step(5);
        EXPECT_FALSE(exists<obj_pickup_powerup>());
        place_power_up(place, PowerUp::cash);
        step(5);
        EXPECT_TRUE(exists<obj_pickup_powerup>());
        // Clears the placed one, or the next place would fail its check that a dropped one is
        // lost.
        destroy_all<obj_pickup_powerup>();
    }

    drop_bullet_upgrade(out_of_reach);
    drop_power_up(out_of_reach, PowerUp::cash);
    step(5);
    // Two drops at one spot leave a single pickup, and its sprite tells that it is the upgrade,
    // dropped first, and not the cash.
    ASSERT_EQ(count_of<obj_pickup_powerup>(), 1);
    EXPECT_EQ(find<obj_pickup_powerup>()->sprite_index, spr_upgrade_powerups);
}

TEST_F(Pickups, LastTwelveSecondsAtEitherFrameRate) {
    for (const int rate : {30, 60}) {
        start_arena({.frames_per_second = rate});
        drop_power_up(out_of_reach, PowerUp::cash);
        drop_money(out_of_reach + Vec2{500, 0}, 10);
        // At 30 frames a second this is step 330 of the 360 in twelve seconds, and the 31 steps
        // below lead to 361, just past the end. At 60 the same sums give 660 and 721.
        step(11 * rate);
        EXPECT_TRUE(exists<obj_pickup_powerup>());
        EXPECT_EQ(count_of<obj_money>(), 2);
        step(rate + 1);
        EXPECT_FALSE(exists<obj_pickup_powerup>());
        EXPECT_FALSE(exists<obj_money>());
    }
}

TEST_F(Pickups, AJoinerLeavesItsPackToTheHost) {
    start_arena();
    auto& session = create<RecordingJoiner>();
    drop_power_up(out_of_reach, PowerUp::cash);
    // Of the two, only the one with `send` set goes out as a message.
    place_power_up({320, 448}, PowerUp::shield).send = true;
    step(5);
    EXPECT_EQ(count_of<obj_pickup_powerup>(), 1);
    const auto sent = session.sent<wire::PowerupDrop>();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].kind.as<PowerUp>(), PowerUp::shield);
    EXPECT_EQ(sent[0].x, 320);
}

TEST_F(Pickups, TheHostKeepsAndPassesOnAJoinersPackFromWhereADropWouldBeLost) {
    start_arena();
    const auto& session = create<RecordingHost>();
    // A drop at x 350 is lost in the test above, so a pack that stays at 320 was placed and not
    // dropped.
    receive_level_news(wire::PowerupDrop{.kind = PowerUp::shield, .x = 320, .y = 448});
    step(5);
    EXPECT_TRUE(exists<obj_pickup_powerup>());
    EXPECT_EQ(session.sent<wire::PowerupDrop>().size(), 1);
}

TEST(PowerUpMessage, NamesOneOfTheSixKindsOrIsDropped) {
    const auto arrives = [](int kind) {
        const wire::PowerupDrop drop{.kind = kind, .x = 640, .y = 448};
        return wire::decode(wire::encode({.session = "test"}, drop)).has_value();
    };
    // Kinds count from 0, which makes this the highest valid one and `power_up_count` itself the
    // first to be refused.
    EXPECT_TRUE(arrives(power_up_count - 1));
    for (const int kind : {power_up_count, 9, 255}) EXPECT_FALSE(arrives(kind)) << kind;
}

using Cash = Shopper;

TEST_F(Cash, EveryDropThatFliesIsPaid) {
    for (const int rate : {30, 60}) {
        start_arena({.frames_per_second = rate});
        set_money(0);
        global().points = 0;
        int drops = 0;
        for (double dx = -90; dx <= 90; dx += 3) {
            // Each call makes two drops, worth 5 money and 10 points apiece. The grid has 61
            // columns and 12 rows, so 732 calls make 1464 drops and pay 7320.
            for (double dy = -80; dy <= 0; dy += 7, drops += 2) drop_money(here + Vec2{dx, dy}, 10);
        }
        step(2 * rate);
        EXPECT_EQ(global().money(), 5 * drops) << rate;
        EXPECT_EQ(global().points, 10 * drops) << rate;
    }
}

TEST_F(Cash, ACoinFliesFromFurtherAwayThanANote) {
    start_arena();
    drop_money(here + Vec2{150, 0}, 10);
    // Without speed both start at the same distance from the player, so only their reach decides
    // which one is collected.
    for (obj_money& drop : each<obj_money>()) drop.set_speed(0);
    step(60);
    ASSERT_EQ(count_of<obj_money>(), 1);
    EXPECT_EQ(find<obj_money>()->sprite_index, spr_seteli);
    EXPECT_NEAR(find<obj_money>()->box().bottom, Arena::floor_y, 6);
}

TEST_F(Cash, HangsStillWhileADialogIsOpen) {
    start_arena();
    drop_money({1200, 200}, 10);
    scr_show_message("Wait");
    step(3);
    const Vec2 place = find<obj_money>()->position();
    // At 30 frames a second this is longer than the 360 steps a drop lasts, so its countdown has
    // to stand still along with its fall.
    step(400);
    ASSERT_EQ(count_of<obj_money>(), 2);
    EXPECT_EQ(find<obj_money>()->position(), place);
}

TEST_F(Cash, PaysBothLocalPlayers) {
    start_split_screen();
    set_money(0);
    set_money2(0);
    drop_money(here, 10);
    step(60);
    // Each purse gets the full 10; the drop is not shared out.
    EXPECT_EQ(global().money(), 10);
    EXPECT_EQ(global().money2(), 10);
}

TEST_F(Cash, InMultiplayerOnlyKillsNearTheViewLeaveAny) {
    start_arena();
    settle();
    create<RecordingHost>();
    drop_money(here + Vec2{250, 0}, 10);
    drop_money(here + Vec2{900, 0}, 10);
    step(3);
    // Two near drops would leave four objects, so the one 900 away has left none.
    EXPECT_EQ(count_of<obj_money>(), 2);
}

}  // namespace
}  // namespace vyx
