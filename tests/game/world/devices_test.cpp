/*
 * Takes devices from the inventory panel, carries and places them, and runs them until they are
 * spent, counting frames, bullets and stock on the way. The fixture starts an arena, and its
 * helpers either go through the panel like a player or put a device down directly. A device is
 * carried while its moving flag is set and does its work once that is cleared. The last tests add
 * a recording session, to check the messages sent, the shared item slots and the ghosts that stand
 * for other players' devices.
 */
#include "assets/sprites.hpp"
#include "game/core/dialog.hpp"
#include "game/multiplayer/ghost_devices.hpp"
#include "game/multiplayer/item_slots.hpp"
#include "game/multiplayer/roster.hpp"
#include "game/player/player.hpp"
#include "game/rounds/zombie.hpp"
#include "game/weapons/bullet.hpp"
#include "game/weapons/explosives.hpp"
#include "game/weapons/flame.hpp"
#include "game/world/blocks.hpp"
#include "game/world/inventory.hpp"
#include "game/world/machines.hpp"
#include "game/world/own_devices.hpp"
#include "game/world/pickups.hpp"
#include "support/game_test.hpp"
#include "support/recording_session.hpp"

namespace vyx {
namespace {

constexpr Vec2 far_spot{1200, Arena::floor_y - 32};
// This and right_wing are offsets from the middle of the panel, as click_panel() takes them.
constexpr Vec2 top_left_slot{-58, -62};
constexpr Vec2 right_wing{135, 0};

class Devices : public GameTest {
protected:
    void SetUp() override {
        start_arena();
        step(30);
    }

    // Clears the carried state at once, so the device works from the next frame without a press of
    // the use key.
    template <class Device>
    Device& put_down(Vec2 at = far_spot) {
        auto& device = create<Device>(at);
        device.moving = false;
        return device;
    }

    /// One that stays where it is and outlasts the test.
    obj_zombie& dummy(Vec2 at) {
        auto& zombie = create<obj_zombie>(at);
        zombie.type = ZombieKind::civil;
        zombie.speedi = 0;
        zombie.hp = 1e6;
        return zombie;
    }

    // A failed assertion in here leaves just this helper, and the calling test still goes on to
    // its clicks.
    void open_inventory() {
        tap(key_for('I'));
        step(12);
        ASSERT_TRUE(exists<obj_inventory>());
    }

    void click_panel(Vec2 offset) {
        // The middle of the panel lies 32 below the middle of the view.
        click(view().centre() + Vec2{0, 32} + offset);
        step(2);
    }

    // The stock starts at 3, so a refused turret shows as 3 still being there.
    void take_first_turret() {
        set_stock(Item::gun_turret, 3);
        open_inventory();
        click_panel(top_left_slot);
    }
};

// The list is in panel order, since the position of an entry decides where the test clicks.
TEST_F(Devices, EverySlotSpendsOneOfItsOwnItem) {
    const std::pair<Item, std::string_view> slots[] = {
        {Item::gun_turret, "obj_turret"},
        {Item::plasma_turret, "obj_turret"},
        {Item::rocket_turret, "obj_turret"},
        {Item::barricade, "obj_barricade"},
        {Item::explosive_barricade, "obj_barricade"},
        {Item::land_mine, "obj_landmine"},
        {Item::flame_trap, "obj_landmine"},
        {Item::security_bot, "obj_robot"},
        {Item::plasma_bot, "obj_robot"},
        {Item::plasma_shield, "obj_pickup_powerup"},
        {Item::health_pack, "obj_pickup_powerup"},
        {Item::spinner, "obj_barricade"},
    };
    for (int slot = 0; const auto& [item, type] : slots) {
        set_stock(item, 2);
        open_inventory();
        if (slot >= 6) click_panel(right_wing);
        // A page has two columns of three, filled downwards. The security bot is slot 7: 7 % 6 = 1
        // gives the left column, and 7 % 3 - 1 = 0 the middle row, on the page that right_wing has
        // turned to.
        click_panel({slot % 6 < 3 ? -58.0 : 58.0, 62.0 * (slot % 3 - 1)});
        const Entity* made = find<PlacedDevice>();
        // The shield and the health pack come out as a pickup, which is not a PlacedDevice.
        if (!made) made = find<obj_pickup_powerup>();
        ASSERT_NE(made, nullptr) << slot;
        EXPECT_EQ(made->type_name(), type) << slot;
        EXPECT_EQ(stock(item), 1) << slot;
        EXPECT_FALSE(global().ask_question);
        // Whatever was made has to go, or the next round of the loop would find it instead of its
        // own.
        destroy_all<PlacedDevice>();
        destroy_all<obj_pickup_powerup>();
        step(5);
        ++slot;
    }
}

TEST_F(Devices, AnEmptySlotOrTheKeyOnlyClosesThePanel) {
    open_inventory();
    // No stock was set, so this slot has nothing to give.
    click_panel(top_left_slot);
    step(3);
    EXPECT_FALSE(exists<obj_inventory>() || exists<PlacedDevice>());
    open_inventory();
    tap(key_for('I'));
    step(3);
    EXPECT_FALSE(exists<obj_inventory>() || global().ask_question);
}

TEST_F(Devices, ThePadWalksTheSlotsAndTurnsThePage) {
    use_gamepad();
    start_arena();
    step(30);
    close_dialog();  // The pad's help.
    set_stock(Item::security_bot, 1);
    tap(0, PadButton::back);
    step(12);
    // Starting at the top left, two steps right cross the first page's second column and reach the
    // next page. One step down is then the security bot.
    for (const PadButton button : {PadButton::right, PadButton::right, PadButton::down, PadButton::a})
        tap(0, button);
    step(3);
    ASSERT_TRUE(exists<obj_robot>());
    EXPECT_FALSE(find<obj_robot>()->plasma);
    EXPECT_EQ(stock(Item::security_bot), 0);
    EXPECT_TRUE(find<obj_robot>()->moving) << "the press that chose it must not also put it down";
    step(8);
    tap(0, PadButton::a);
    EXPECT_FALSE(find<obj_robot>()->moving);
}

TEST_F(Devices, AFingerOpensThePanelAndTakesAnItem) {
    // SetUp() has already started a game, so that one is ended before the system is changed.
    quit();
    options.system = SystemType::android;
    start_arena();
    step(30);
    set_stock(Item::health_pack, 1);
    // Health has to be below full for the pack's effect to show.
    find<obj_player>()->hp = 3;
    click(drawn(spr_inventory_button).at(0).position);
    step(12);
    click_panel(right_wing);
    // On the second page this is the right column's middle row, the health pack.
    click_panel({58, 0});
    EXPECT_EQ(stock(Item::health_pack), 0);
    EXPECT_TRUE(step_until([] { return find<obj_player>()->hp == full_hp; }, 120));

    const auto& mine = create<obj_landmine>(Arena::player_start);
    step(15);
    // Tapping the prompt on the screen does the work of the use key.
    click(drawn(spr_message).at(0).position);
    EXPECT_FALSE(mine.moving);
}

TEST_F(Devices, ATurretIsCarriedPlacedAndPickedUpAgainButNotInAWall) {
    take_first_turret();
    const auto& turret = *find<obj_turret>();
    step(15);
    // The wall goes on the side of the player where the turret is held, so it obstructs the turret
    // and not the player.
    auto& wall = create<obj_solid>(turret.x + (turret.x > find<obj_player>()->x ? 8 : -40), turret.y - 16);
    step(2);
    tap(key_for('E'));
    EXPECT_TRUE(turret.moving);

    wall.destroy();
    step(15);
    tap(key_for('E'));
    // Leaves time for the turret to drop to the floor, which the next checks rely on.
    step(20);
    EXPECT_FALSE(turret.moving);
    EXPECT_NEAR(turret.box().bottom, Arena::floor_y, 1);
    EXPECT_TRUE(shows("lvl 1#250"));
    tap(key_for('E'));
    EXPECT_TRUE(turret.moving);
}

TEST_F(Devices, OfTwoCarriedDevicesOneIsPutDownButAMineIsNot) {
    const auto& mine = create<obj_landmine>(Arena::player_start);
    const auto& turret = create<obj_turret>(Arena::player_start);
    const auto& barricade = create<obj_barricade>(Arena::player_start);
    step(3);
    // Exactly one of the two has been put down. Which one it is does not matter here.
    EXPECT_NE(turret.moving, barricade.moving);

    const auto& robot = create<obj_robot>(Arena::player_start);
    step(3);
    // The robot's arrival forces down the one still carried, while the mine may be held along with
    // it.
    EXPECT_FALSE(turret.moving || barricade.moving);
    EXPECT_TRUE(robot.moving && mine.moving);
}

TEST_F(Devices, InFrontOfAMachineThePromptNamesWhatThePressWillDo) {
    create<obj_upgrade_machine>(Arena::player_start);
    const auto& turret = create<obj_turret>(Arena::player_start);
    set_money(1500);
    step(15);
    EXPECT_TRUE(shows("to place"));
    tap(key_for('E'));
    EXPECT_FALSE(turret.moving);
    // The purse is untouched, so the press went to the turret and not to the machine.
    EXPECT_EQ(global().money(), 1500);
}

TEST_F(Devices, TurretsKeepTheirRateOfFireAtEitherFrameRate) {
    for (const int rate : {30, 60}) {
        for (const auto& [kind, shots] :
             {std::pair{TurretKind::gun, 10}, {TurretKind::plasma, 30}, {TurretKind::rocket, 3}}) {
            start_arena({.frames_per_second = rate});
            auto& turret = put_down<obj_turret>();
            turret.my_lvl = kind;
            const auto& zombie = dummy(far_spot + Vec2{90, 0});
            // The first second lets the turret settle and aim. Shots are counted over the next
            // three seconds, so 10 for the gun means one every 0.3 s, at 30 and at 60 frames per
            // second alike.
            step(rate);
            const int loaded = turret.bullets;
            step(3 * rate);
            EXPECT_EQ(loaded - turret.bullets, shots) << rate;
            EXPECT_LT(zombie.hp, 1e6);
        }
    }
}

TEST_F(Devices, ATurretHoldsItsFireWithNoZombieInRangeAndSight) {
    auto& turret = put_down<obj_turret>(Arena::player_start + Vec2{60, 0});
    step(30);
    // At 140 the zombie is out of range. Moved 50 nearer it stands at 90, within range, but then
    // the wall 24 to the right of the turret hides it.
    auto& zombie = dummy(turret.position() + Vec2{140, 0});
    step(30);
    zombie.x -= 50;
    auto& wall = create<obj_solid>(turret.x + 24, Arena::floor_y - 40);
    step(30);
    EXPECT_EQ(turret.bullets, 250);

    wall.destroy();
    // Stops at the first shot, so the count is 249 when the zombie goes and must stay there.
    ASSERT_TRUE(step_until([&] { return turret.bullets < 250; }, 30));
    zombie.destroy();
    step(30);
    EXPECT_EQ(turret.bullets, 249);

    // A turret disappears with its last bullet, so one is enough to see it go.
    turret.bullets = 1;
    dummy(turret.position() + Vec2{90, 0});
    EXPECT_TRUE(step_until([] { return !exists<obj_turret>(); }, 30));
}

TEST_F(Devices, ARobotHopsAStepToCatchUpWithThePlayer) {
    // This block lies between the robot at 1200 and the player, so the robot cannot get below 800
    // without passing it.
    create<obj_solid>(1001, Arena::floor_y - 32);
    const auto& robot = put_down<obj_robot>();
    EXPECT_TRUE(step_until([&] { return robot.x < 800; }, 400));
    // With no zombie about, it must not have fired on the way.
    EXPECT_EQ(robot.bullets, 200);
}

TEST_F(Devices, RobotsShootUntilTheyRunDry) {
    // The load times the frames between shots: 200 * 6 = 1200 frames for the plain robot and 300 *
    // 3 = 900 for the plasma one.
    for (const auto& [plasma, frames] : {std::pair{false, 200 * 6}, {true, 300 * 3}}) {
        start_arena();
        put_down<obj_robot>(Arena::player_start + Vec2{100, 0}).plasma = plasma;
        const auto& zombie = dummy(Arena::player_start + Vec2{160, 0});
        // Stopping 20 frames early proves that the robot does not run dry too soon. The wait after
        // it allows for time lost in starting to fire.
        step(frames - 20);
        EXPECT_TRUE(exists<obj_robot>());
        EXPECT_TRUE(step_until([] { return !exists<obj_robot>(); }, 300));
        EXPECT_LT(zombie.hp, 1e6 - 300);
    }
}

TEST_F(Devices, BarricadesAndSpinnersLastTheirHits) {
    struct Case {
        bool explosive, spinner;
        ZombieKind kind;
        int frames;
    };
    // The lives are exact frame counts: 387 for the plain barricade, 7 for the explosive one
    // against a doctor and 170 for the spinner. A change to the barricade's strength or to the
    // pace of the attacks shifts them.
    for (const Case& c : {Case{false, false, ZombieKind::civil, 55 * 7 + 2},
                          {true, false, ZombieKind::doctor, 7},
                          {false, true, ZombieKind::civil, 24 * 7 + 2}}) {
        start_arena();
        auto& barricade = put_down<obj_barricade>();
        barricade.explosive = c.explosive;
        barricade.spinner = c.spinner;
        auto& zombie = dummy(far_spot);
        zombie.type = c.kind;
        int frames = 0;
        // The limit of 1000 ends the loop if the barricade never breaks, and the comparison of
        // frames then fails.
        for (; exists<obj_barricade>() && frames < 1000; ++frames) {
            // Put back every frame, so that nothing can push the zombie out of reach and stretch
            // the count.
            zombie.x = far_spot.x + 10;
            step();
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(exists<obj_grenade>(), c.explosive || c.spinner);
        // The spinner alone wears its attacker down by more than 500.
        EXPECT_EQ(zombie.hp < 1e6 - 500, c.spinner);
    }
}

TEST_F(Devices, AFlameTrapLightsTenFiresAndThenItsFuse) {
    auto& trap = put_down<obj_landmine>();
    trap.flamer = true;
    step(30);
    EXPECT_NEAR(trap.box().bottom, Arena::floor_y, 1);
    auto& zombie = dummy(far_spot);
    int frames = 0;
    for (; exists<obj_landmine>() && frames < 1000; ++frames) {
        // Putting the fire out every frame leaves the zombie ready to be lit again, so the count
        // depends on the trap's own pauses.
        zombie.in_flames = 0;
        destroy_all<obj_flame>();
        step();
    }
    // The first fire comes in frame 1, nine more follow 15 frames apart, and the fuse takes 30:
    // 166 in all.
    EXPECT_EQ(frames, 1 + 9 * 15 + 30);
    // Read after the trap has gone, so that earlier burns do not count as damage from the blast.
    const double before_blast = zombie.hp;
    step(5);
    EXPECT_LT(zombie.hp, before_blast - 5);
}

TEST_F(Devices, ADeviceHoldsAnItemSlotAndTellsThePeers) {
    const auto& session = create<RecordingHost>();
    // With the first slot held by another player, the turret has to get the second.
    take_item_slot(1, 3);
    auto& turret = put_down<obj_turret>();
    // Long enough for two messages while the turret stands. The third comes from destroying it and
    // says that it no longer exists.
    step(82);
    turret.destroy();
    const auto sent = session.sent<wire::TurretSync>();
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[1].device.item_slot, 2);
    EXPECT_EQ(sent[1].bullets, 250);
    EXPECT_TRUE(sent[1].device.exists && !sent[2].device.exists);
    EXPECT_EQ(free_item_slot(), 2);
}

TEST_F(Devices, WithNoItemSlotLeftTheStockIsKept) {
    create<RecordingHost>();
    // Fills every slot but the last, so the panel still lets the barricade go.
    for (int slot = 1; slot < item_slot_count; ++slot) take_item_slot(slot, 2);
    set_stock(Item::barricade, 1);
    open_inventory();
    click_panel({58, -62});
    ASSERT_EQ(stock(Item::barricade), 0);
    // The stock is already spent but the barricade has not appeared yet. Losing the last slot at
    // this moment must give the item back.
    take_item_slot(item_slot_count, 2);  // Another player is quicker.
    step(10);
    EXPECT_FALSE(exists<obj_barricade>());
    EXPECT_EQ(stock(Item::barricade), 1);

    // Now that all slots are taken, the panel refuses at once and spends nothing.
    take_first_turret();
    EXPECT_TRUE(shows("Inventory items are limited to 10"));
    EXPECT_EQ(stock(Item::gun_turret), 3);
}

TEST_F(Devices, AJoinersMineAnnouncesItsBlast) {
    put_down<obj_landmine>();
    dummy(far_spot);
    step(20);
    const auto& session = create<RecordingJoiner>();
    // The mine was made before there was a session, so it is given the local player's id here to
    // count as this joiner's own.
    find<obj_landmine>()->mp_id = global().mp_id;
    step(40);
    EXPECT_EQ(session.sent<wire::BlastShot>().size(), 1);
    // The blast must go out once, and not a second time as a launcher's shot.
    EXPECT_THAT(session.sent<wire::LauncherShot>(), testing::IsEmpty());
}

TEST_F(Devices, TheHostShowsAndRelaysAJoinersDeviceUntilItsOwnerLeaves) {
    const auto& session = create<RecordingHost>();
    roster()[2].name = "guest";
    const wire::TurretSync message{
        .device = {2, 4, true}, .level = 3, .bullets = 7, .x = far_spot.x, .y = far_spot.y};
    dummy(far_spot + Vec2{60, 0});
    apply_item_sync(message);
    step(10);
    // The first message merely sets up the ghost. The host passes the device on from the second
    // one.
    EXPECT_THAT(session.sent<wire::TurretSync>(), testing::IsEmpty());
    EXPECT_LT(find<obj_ghost_turret>()->bullets, 500);
    EXPECT_FALSE(exists<obj_bullet>());

    // Without a target the ghost stops firing, and the prompt can show the 7 bullets of the
    // message.
    destroy_all<obj_zombie>();
    apply_item_sync(message);
    step(2);
    EXPECT_TRUE(shows("(2) lvl 2#7"));
    EXPECT_EQ(session.sent<wire::TurretSync>().size(), 1);

    // Emptying the roster entry stands for the owner leaving. The ghost must go, and the last
    // message must tell the others so.
    roster()[2] = {};
    step(60);
    EXPECT_FALSE(exists<obj_ghost_turret>());
    EXPECT_FALSE(session.sent<wire::TurretSync>().back().device.exists);
}

TEST_F(Devices, AJoinersSpinnerCutsTheHostsZombiesAndItsMineGoesWithoutABlast) {
    create<RecordingHost>();
    roster()[2].name = "guest";
    const wire::BarricadeSync spinner{
        .device = {2, 1, true}, .type = 1, .trap_type = 2, .x = far_spot.x, .y = far_spot.y};
    const wire::LandmineSync mine{.device = {2, 2, true}, .x = far_spot.x + 200, .y = far_spot.y};
    const auto& cut = dummy(far_spot + Vec2{10, 0});
    // This zombie stands on the mine, the other one beside the spinner.
    dummy(far_spot + Vec2{200, 0});
    const auto sync_both = [&] {
        apply_item_sync(spinner);
        apply_item_sync(mine);
        step(5);
    };

    sync_both();
    EXPECT_EQ(cut.hp, 1e6) << "a new ghost counts as carried";
    // The ghosts hold the first two slots although neither is at work yet.
    EXPECT_EQ(free_item_slot(), 3);
    sync_both();
    EXPECT_LT(cut.hp, 1e6);
    ASSERT_TRUE(step_until([] { return !exists<obj_ghost_landmine>(); }, 60));
    // The mine vanishes without a grenade of the host's own, and gives back slot 2 while the
    // spinner keeps slot 1.
    EXPECT_FALSE(exists<obj_grenade2>());
    EXPECT_EQ(free_item_slot(), 2);
}

}  // namespace
}  // namespace vyx
