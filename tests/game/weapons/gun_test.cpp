/*
 * Works the gun through mouse, keys, pads and touch, and checks its ammunition, sprites, slots and
 * throws between frames. Much of it concerns actions that overlap, such as buying, throwing,
 * respawning or opening a dialog while the gun is firing or reloading. The counts are held for
 * each weapon, bul for the magazine and clip for the reserve, and tests set them directly to reach
 * a rare state quickly. Where a setting affects how the game starts, such as the system, the stock
 * or a perk, it is made before the arena opens.
 */
#include "game/allies/player2.hpp"
#include "game/core/dialog.hpp"
#include "game/core/unlocks.hpp"
#include "game/player/touch_controls.hpp"
#include "game/weapons/casings.hpp"
#include "game/weapons/customisation.hpp"
#include "game/weapons/explosives.hpp"
#include "game/weapons/flame.hpp"
#include "game/weapons/meat.hpp"
#include "shooting_range.hpp"

namespace vyx {
namespace {

class Handgun : public ShootingRange {
protected:
    /// What a shop does to the gun.
    static void sell(Weapon weapon, int magazine, int reserve) {
        // Writes the weapon into the slot and into the hand together. Nothing here ends a reload
        // that is under way, and the tests of buying during a reload depend on that.
        gun().weapon = gun().slot_in_use() = weapon;
        gun().sprite_index = weapon_info(weapon).sprite;
        gun().bul[weapon] = magazine;
        gun().clip[weapon] = reserve;
        gun().canshoot = true;
    }
};

TEST_F(Handgun, StartsByLoadingThePistolFromAFullReserve) {
    start_arena();
    step();
    EXPECT_EQ(std::pair(gun().cur_w_bul, gun().cur_w_clip), std::pair(0, 70));
    // The reload moves 7 rounds over, leaving 63 of the 70.
    step(41);
    EXPECT_EQ(std::pair(gun().cur_w_bul, gun().cur_w_clip), std::pair(7, 63));
}

// Carnage hands out a Desert Eagle from the stock and uses it up, so 3 becomes 2. Challenge leaves
// the stock alone. The perk's chainsaw takes the slot, but the eagle is spent all the same.
TEST_F(Handgun, TheStartWeaponFollowsTheModeTheStockAndThePerk) {
    const struct {
        GameMode mode;
        Perk perk;
        Weapon weapon;
        int eagles_left;
    } cases[] = {{GameMode::carnage, Perk::none, Weapon::deagle, 2},
                 {GameMode::challenge, Perk::none, Weapon::shotgun, 3},
                 {GameMode::carnage, Perk::lumberjack, Weapon::chainsaw, 2}};
    finish_startup();
    for (const auto& c : cases) {
        // Set again for each row, because the row before may have used one.
        set_stock(Item::desert_eagle, 3);
        global().perk_selected = c.perk;
        start_arena({.mode = c.mode});
        EXPECT_EQ(gun().slot1, c.weapon);
        EXPECT_EQ(stock(Item::desert_eagle), c.eagles_left);
    }
}

TEST_F(Handgun, FreeBaitsGoBeforeTheStock) {
    finish_startup();
    set_stock(Item::rotten_meat, 3);
    global().perk_selected = Perk::meatman;
    open();
    for (int i = 0; i < 10; ++i) tap(counter().meat_key);
    // Ten free baits went first, so the stock is untouched.
    EXPECT_EQ(stock(Item::rotten_meat), 3);
    for (int i = 0; i < 5; ++i) tap(counter().meat_key);
    EXPECT_EQ(stock(Item::rotten_meat), 0);
    // Ten free ones and three from the stock; the last two of the fifteen taps find nothing to
    // lay.
    EXPECT_EQ(count_of<obj_meat>(), 13);
}

TEST_F(Handgun, SwitchesOnlyWhileIdleAndReturnsFromTheKatana) {
    open_with_pad();
    tap(0, PadButton::y);
    EXPECT_EQ(gun().usedslot, Slot::first) << "there is no second gun";

    take(upgraded(Weapon::awp));
    tap(0, PadButton::right_trigger);
    // Comes while the shot is still running, so the gun must ignore it.
    tap(0, PadButton::y);
    EXPECT_EQ(gun().usedslot, Slot::second) << "it is firing";

    wait_until_ready();
    tap(0, PadButton::b);
    EXPECT_EQ(gun().sprite_index, spr_hit_axe);
    // With the katana drawn, the same button goes back to the gun that was in hand and does not
    // change slots.
    tap(0, PadButton::y);
    EXPECT_EQ(gun().pose().sprite, spr_awp_upgrade);
}

TEST_F(Handgun, AFingerFiresItAndLiftingLetsAnArmedGrenadeGo) {
    options.system = SystemType::android;
    open();
    // 35 units to the right of the control's centre, far enough to aim and fire.
    const Vec2 pushed = find<obj_virtual_tatti>()->position() + Vec2{35, 0};
    set_finger(0, pushed, true);
    // The pistol fires every 9 frames, so 12 frames hold two shots.
    EXPECT_EQ(count_over<obj_bullet>(12), 2);
    wait_until_ready();
    gun().arm_throw();
    step(20);
    // Two of seven rounds are gone and no more, although the finger stays down: an armed throw
    // holds the fire back.
    EXPECT_EQ(gun().bul[Weapon::pistol], 5);
    // Lifting the finger is what lets the grenade go.
    set_finger(0, pushed, false);
    step(15);
    EXPECT_EQ(count_of<obj_grenade>(), 1);
}

TEST_F(Handgun, ReloadsOnRequest) {
    const struct {
        WeaponCode weapon;
        int magazine, reserve, magazine_after, reserve_after;
    } cases[] = {
        {Weapon::pistol, 3, 2, 5, 0},      {Weapon::famas, 12, 100, 30, 82},
        {Weapon::shotgun, 2, 3, 5, 0},     {Weapon::db_shotgun, 1, 5, 2, 4},
        {Weapon::winchester, 4, 10, 7, 7}, {upgraded(Weapon::megu), 2, 1, 3, 0},
        {Weapon::lupara, 1, 9, 1, 9},      {upgraded(Weapon::lupara), 2, 9, 4, 7},
        {Weapon::raygun, 10, 5, 10, 4},    {Weapon::ak47, 3, 0, 3, 0},
    };
    open();
    // A reload tops the magazine up from the reserve and stops when either limit is met: the Famas
    // needs 18 rounds, so 100 becomes 82, while the pistol gets only the 2 that are left. The
    // plain Lupara fires two rounds at a time and does not reload for a single missing one.
    for (const auto& c : cases) {
        take(c.weapon);
        gun().bul[c.weapon] = c.magazine;
        gun().clip[c.weapon] = c.reserve;
        tap(counter().reload_key);
        wait_until_ready();
        EXPECT_EQ(gun().bul[c.weapon], c.magazine_after) << c.weapon.number();
        EXPECT_EQ(gun().clip[c.weapon], c.reserve_after) << c.weapon.number();
    }
}

TEST_F(Handgun, LevelsAndAdrenalineQuickenShotsAndReloads) {
    open();
    take(Weapon::ak47);
    set_custom_level(Weapon::ak47, Track::shooting_speed, 2);
    set_custom_level(Weapon::ak47, Track::reload_speed, 5);
    start_timed_power_up(PowerUp::adrenaline);
    counter().powerup0 = BulletUpgrade::reload_fire;
    fire();
    // The base speed of 0.95, two levels at 0.19 each and 0.2 for adrenaline make 1.53.
    EXPECT_DOUBLE_EQ(gun().image_speed, 0.95 + 2 * 0.19 + 0.2);
    wait_until_ready();
    // Called directly, so the speed can be read before a frame passes.
    scr_reload_pressed(gun());
    EXPECT_DOUBLE_EQ(gun().image_speed, 0.6);
    // The power-up lights one flame when the reload begins.
    EXPECT_EQ(count_of<obj_flame>(), 1);
}

TEST_F(Handgun, ADialogHoldsAReloadStill) {
    open();
    gun().bul[Weapon::pistol] = 1;
    tap(counter().reload_key);
    global().ask_question = true;
    // Far longer than the pistol's reload of 40 frames, so a reload that ran on behind the dialog
    // would show.
    step(100);
    EXPECT_EQ(gun().bul[Weapon::pistol], 1);
    global().ask_question = false;
    step(40);
    EXPECT_EQ(gun().bul[Weapon::pistol], 7);
}

TEST_F(Handgun, ABurstLetsOneRoundOutOfAnEmptyMagazine) {
    open();
    take(Weapon::murphy);
    gun().bul[Weapon::murphy] = 1;
    fire();
    // The magazine covers the first bullet; one more follows it, and no third.
    EXPECT_EQ(count_over<obj_bullet>(10), 2);
}

TEST_F(Handgun, ARefillWakesAGunThatHasNoReload) {
    for (const Weapon weapon : {Weapon::minigun, Weapon::ggg_gannon}) {
        open();
        take(weapon);
        gun().bul[weapon] = 1;
        fire(20);
        // These guns have no reload to clear the flag later, so the refill itself must do it.
        // Otherwise the next shot would not leave.
        ASSERT_TRUE(gun().noammo);
        scr_max_ammo();
        // Read after the refill, so the check does not depend on how much a full load is.
        const int refilled = gun().bul[weapon];
        fire();
        EXPECT_EQ(gun().bul[weapon], refilled - 1);
    }
}

TEST_F(Handgun, APadRunsTheChainsawOnAPhoneToo) {
    options.system = SystemType::android;
    use_gamepad();
    start_arena();
    close_dialog();
    wait_until_ready();
    take(Weapon::chainsaw);
    // The stick points the saw to the right, where the zombie stands.
    set_pad(0, PadAxis::right_x, 1);
    const obj_zombie& zombie = dummy(40);
    set_pad(0, PadButton::right_trigger, true);
    step(10);
    EXPECT_LT(zombie.hp, sturdy);
}

TEST_F(Handgun, RecoilShakesTheViewAndTheAwpLeadsIt) {
    open();
    // Gives the view time to settle, so that its resting place is a fair measure.
    step(60);
    const double resting = view().x;
    take(Weapon::awp);
    step(30);
    EXPECT_GT(view().x, resting + 5);
    take(Weapon::ggg_gannon);
    fire();
    // Read straight after the shot, before a frame can lessen it; the product is 2.4.
    EXPECT_DOUBLE_EQ(player().shake, 2 * 1.6 * 0.75);
}

TEST_F(Handgun, HeavyWeaponsCannotPointUp) {
    open();
    take(Weapon::minigun);
    // Straight up is 90. An aim of 80 is held at 55 and one of 100 at 135, so nothing in between
    // can be fired at.
    for (const auto& [aim, limit] : {std::pair{80, 55}, {100, 135}}) {
        move_mouse(gun().position() + along(aim, 100));
        step(3);
        fire();
        EXPECT_EQ(find<obj_bullet>()->ori_dir, limit);
        // Otherwise find could return the bullet of the first aim.
        destroy_all<obj_bullet>();
    }
}

TEST_F(Handgun, AWeaponBoughtDuringAReloadAlwaysComesToFire) {
    for (const Weapon weapon : all_weapons) {
        // Entries without a name are not real weapons.
        if (weapon_info(weapon).name.empty()) continue;
        for (const int reserve : {0, 12}) {
            SCOPED_TRACE(fmt::format("{} with {} in reserve", weapon_info(weapon).name, reserve));
            start_arena();
            step(5);
            // The arena starts with the pistol being loaded, and the purchase has to fall into
            // that reload.
            ASSERT_TRUE(gun().reload);
            // Weapons that are never reloaded have a magazine size of 0, so they get one round to
            // fire.
            const int magazine = std::max(magazine_of(weapon), 1);
            sell(weapon, magazine, reserve);
            // Longer than the slowest reload, so running out of frames means that the gun is
            // stuck.
            ASSERT_TRUE(step_until([] { return gun().idle() && !gun().reload; }, 600));
            EXPECT_GT(gun().bul[weapon], 0);
            fire();
            EXPECT_TRUE(gun().shooty);
            // With an empty reserve nothing can be added, so exactly one shot must be missing.
            // With 12 in reserve the interrupted reload may still have moved rounds, and the count
            // is left open.
            if (reserve == 0 && weapon != Weapon::chainsaw) {
                EXPECT_EQ(gun().bul[weapon], magazine - shot_of(weapon).rounds);
            }
        }
    }
}

TEST_F(Handgun, APistolBoughtDuringAReloadIsLoadedAfresh) {
    start_arena();
    step(5);
    sell(Weapon::pistol, 7, 70);
    step(20);
    wait_until_ready();
    // The reload that was under way still takes its 7 rounds from the new reserve of 70, although
    // the pistol was sold with a full magazine.
    EXPECT_EQ(gun().clip[Weapon::pistol], 63);
}

// The Rifle's firing animation starts at its second frame, and so ends before the gun is re-armed.
TEST_F(Handgun, RearmingSparesAReloadAndAThrow) {
    open();
    take(Weapon::rifle);
    fire();
    step_until([] { return gun().idle(); });
    // The gun is idle but not yet re-armed here. The re-arming that follows must not cut this
    // reload short.
    tap(counter().reload_key);
    step(45);
    EXPECT_EQ(gun().bul[Weapon::rifle], 7);

    fire();
    step_until([] { return gun().idle(); });
    // The same moment again, this time with a throw that must be carried through.
    tap(MouseButton::right);
    step(15);
    EXPECT_EQ(count_of<obj_grenade>(), 1);
    EXPECT_EQ(gun().sprite_index, spr_rifle);
}

TEST_F(Handgun, ThePadReleasesOnlyAnArmedThrow) {
    open_with_pad();
    take(Weapon::dom);
    const obj_zombie& zombie = dummy(200);
    // The button goes down while the dialog is open, so no throw is armed. Letting go afterwards
    // must then do nothing: no grenade is spent and the zombie is unhurt.
    global().ask_question = true;
    set_pad(0, PadButton::left_shoulder, true);
    step();
    global().ask_question = false;
    set_pad(0, PadButton::left_shoulder, false);
    step(40);
    EXPECT_EQ(zombie.hp, sturdy);
    EXPECT_EQ(gun().grenades, 2);
}

TEST_F(Handgun, ArmingTwiceThrowsOnceAndReturnsToTheGun) {
    open_with_pad();
    set_pad(0, PadButton::left_shoulder, true);
    step();
    // A second way to arm a throw, used while the first is still held. Only one of the two
    // grenades may go.
    tap(0, PadButton::left_trigger);
    set_pad(0, PadButton::left_shoulder, false);
    step(20);
    EXPECT_EQ(gun().grenades, 1);
    EXPECT_EQ(gun().sprite_index, spr_handgun);
}

TEST_F(Handgun, ASpentLauncherLeavesTheThrowAndTheKatanaWorking) {
    open();
    take(Weapon::rpg);
    // With nothing in reserve, the one shot leaves the launcher spent.
    gun().clip[Weapon::rpg] = 0;
    fire();
    step(5);
    EXPECT_TRUE(gun().noammo);
    tap(MouseButton::right);
    step(15);
    EXPECT_EQ(count_of<obj_grenade>(), 1);
    // After the throw the gun must show its empty state again, not the loaded sprite.
    EXPECT_EQ(gun().sprite_index, spr_rpg_empty);

    tap(counter().melee_key);
    fire();
    EXPECT_THAT(sounds(), testing::Contains(snd_katana_swing));

    step(10);
    // Goes back from the katana to the launcher, which the refill must then load and show as
    // loaded.
    tap(counter().secondary_key);
    scr_max_ammo();
    wait_until_ready();
    EXPECT_EQ(gun().sprite_index, spr_rpg);
}

TEST_F(Handgun, ARespawnLeavesThePistolReadyToFire) {
    open();
    take(upgraded(Weapon::awp));
    gun().bul[Weapon::awp] = 1;
    tap(counter().reload_key);
    // Comes in the middle of the reload, which must be dropped and not hold up the pistol or load
    // its rounds.
    gun().reset_for_respawn();
    fire();
    ASSERT_TRUE(exists<obj_bullet>());
    EXPECT_EQ(find<obj_bullet>()->wpn, Weapon::pistol);
    // One of the 7 rounds in the magazine has just been fired; the reserve is the one given at a
    // respawn.
    EXPECT_EQ(std::pair(gun().bul[Weapon::pistol], gun().clip[Weapon::pistol]), std::pair(6, 49));
}

TEST_F(Handgun, ASecondGunsStartAmmunitionIsItsOwn) {
    open_with_pad();
    // Makes the first gun differ from a new one, so that shared counts would show in either
    // direction.
    gun().grenades = 1;
    connect_pad(1);
    tap(1, PadButton::start);
    ASSERT_TRUE(exists<obj_player2>());
    EXPECT_EQ(find<obj_player2>()->gun()->grenades, 2);
    EXPECT_EQ(gun().bul[Weapon::pistol], 7);
    EXPECT_EQ(gun().grenades, 1);
}

TEST_F(Handgun, ShotgunsThrowOutTheirShells) {
    const struct {
        WeaponCode weapon;
        int shells, explosive;
    } cases[] = {{Weapon::shotgun, 1, 0}, {upgraded(Weapon::shotgun), 0, 1}, {Weapon::lupara, 2, 0}};
    for (const auto& c : cases) {
        open();
        take(c.weapon);
        fire();
        // A shell may leave some frames after the shot, hence the 25 frames. The Lupara fires both
        // its rounds in one pull and so drops two.
        EXPECT_EQ(count_over<obj_shell>(25), c.shells);
        EXPECT_EQ(count_of<obj_upgraded_shell>(), c.explosive);
    }
}

TEST_F(Handgun, ASwingStrikesItsFirstZombieOnceAndNeverThroughAWall) {
    open({.more = "place obj_solid 560 432"});
    give_damage_bonus(2);
    const obj_zombie& first = dummy(35);
    const obj_zombie& second = dummy(45);
    tap(counter().melee_key);
    fire(8);
    // Both zombies are within reach, but the swing spends itself on the nearer one and cuts it
    // once, although it lasts several frames.
    EXPECT_EQ(sturdy - first.hp, 2.5);
    EXPECT_EQ(second.hp, sturdy);

    // Stands behind the block placed at the start, so the swing to the left must not reach it.
    const obj_zombie& walled_off = dummy(-52);
    move_mouse(gun().position() - Vec2{150, 0});
    step(5);
    fire(8);
    EXPECT_EQ(walled_off.hp, sturdy);
}

// A dead zombie lingers for up to four frames, so the last cut falls on each of them in turn.
TEST_F(Handgun, AMeleeKillIsPaidOnce) {
    // At 60 frames a second the saw takes 0.3 a frame, so each step of 0.3 puts the last cut one
    // frame later.
    for (const double hp : {3.0, 3.3, 3.6, 3.9}) {
        open({.frames_per_second = 60});
        take(Weapon::chainsaw);
        const Handle<obj_zombie> zombie = dummy(40, hp);
        const int kills = global().kills;
        const double money = global().money();
        set_button(MouseButton::left, true);
        // The trigger stays down until the zombie is removed, so the saw goes on cutting it after
        // its death.
        ASSERT_TRUE(step_until([&] { return !zombie; }, 60));
        set_button(MouseButton::left, false);
        EXPECT_EQ(global().kills, kills + 1);
        EXPECT_EQ(global().money(), money + 5);
        EXPECT_EQ(gun().saw_kills, 1);
    }
}

TEST_F(Handgun, TheFiftyThirdKatanaKillWinsATrophy) {
    open();
    tap(counter().melee_key);
    // The first kill below is then the 52nd, which wins nothing, and the second is the 53rd.
    gun().axe_kills = 51;
    for (const bool won : {false, true}) {
        dummy(35, 0.9);
        fire(8);
        step(5);
        EXPECT_EQ(owns_trophy(Trophy::hack_n_slash), won);
    }
}

}  // namespace
}  // namespace vyx
