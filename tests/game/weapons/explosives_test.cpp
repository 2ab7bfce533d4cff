// Grenades, flames, baits and casings.

#include "game/weapons/explosives.hpp"

#include <limits>

#include "game/allies/player2.hpp"
#include "game/weapons/casings.hpp"
#include "game/weapons/customisation.hpp"
#include "game/weapons/flame.hpp"
#include "game/weapons/meat.hpp"
#include "game/world/blocks.hpp"
#include "shooting_range.hpp"

namespace vyx {
namespace {

using Explosives = ShootingRange;
using Flames = ShootingRange;
using Baits = ShootingRange;
using Casings = ShootingRange;

// Measured from where the player starts, not from where the player is now, and 8 units above the
// floor.
Vec2 on_floor(double from_player) {
    return {Arena::player_start.x + from_player, Arena::floor_y - 8};
}

TEST_F(Explosives, AGrenadeComesToRestAndGoesOffAfterItsFuse) {
    for (const int rate : {30, 60}) {
        open({.frames_per_second = rate});
        const auto& grenade = create<obj_grenade>(900, 440);
        // The fuse is 70 thirtieths of a second. This stops 5 frames short of it: after 65 frames
        // at the lower rate and 135 at the higher.
        step(70 * rate / 30 - 5);
        EXPECT_NEAR(grenade.box().bottom, Arena::floor_y, 1);
        global().ask_question = true;
        // These 20 frames must not count, or the grenade would go off during the dialog.
        step(20);
        global().ask_question = false;
        // Reading the sounds also clears them, so the last check of the loop sees only what comes
        // after this.
        sounds();
        // Uses up the last 5 frames of the fuse; the blast belongs to the frame after them.
        step(5);
        EXPECT_FALSE(grenade.xplode);
        step();
        EXPECT_TRUE(grenade.xplode);
        EXPECT_TRUE(step_until([] { return !exists<obj_grenade>(); }, 8 * rate / 30));
        EXPECT_THAT(sounds(), testing::ElementsAre(snd_explosion));
    }
}

TEST_F(Explosives, AGrenadeHurtsThePlayerOnlyInTheOpen) {
    // The first two rows fix the reach: a grenade 69 units away takes 5 of 10 hit points and one
    // at 70 takes none. The others lie well within it at 60, so only the wall, the shield or the
    // perk can be what saves the player.
    const struct {
        double distance;
        bool wall, shield;
        Perk perk;
        int hp;
    } cases[] = {{69, false, false, Perk::none, 5},
                 {70, false, false, Perk::none, 10},
                 {60, true, false, Perk::none, 10},
                 {60, false, true, Perk::none, 10},
                 {60, false, false, Perk::grenade_juggernaut, 10}};
    for (const auto& c : cases) {
        open();
        if (c.wall) create<obj_solid>(player().x + 15, Arena::floor_y - 32);
        // A value of -1 means that the shield is off.
        counter().powerup3 = c.shield ? 10 : -1;
        global().perk_selected = c.perk;
        // Detonating at once skips the fuse and the fall, so the distance is exactly that of the
        // row.
        create<obj_grenade>(on_floor(c.distance)).detonate();
        step(10);
        EXPECT_EQ(player().hp, c.hp);
    }
}

TEST_F(Explosives, Player2LosesOneHitPointToAnyBlast) {
    open_with_pad();
    connect_pad(1);
    // The second pad's start button brings player 2 into the game.
    tap(1, PadButton::start);
    const auto& player2 = *find<obj_player2>();
    explode_at(player2.position());
    step(2);
    EXPECT_EQ(player2.hp, full_hp - 1);
    // A grenade costs player 1 half of the hit points in the open, but player 2 again loses just
    // one.
    create<obj_grenade>(player2.position()).detonate();
    step(12);
    EXPECT_EQ(player2.hp, full_hp - 2);
}

TEST_F(Explosives, OnesOwnGrenadeCanWinATrophy) {
    open();
    // Exactly what a grenade takes, so the blast is deadly.
    player().hp = 5;
    create<obj_grenade>(on_floor(0)).detonate();
    step();
    EXPECT_TRUE(owns_trophy(Trophy::dumbass));
}

TEST_F(Explosives, AMolotovBurnsWhereItLands) {
    open();
    // The flag turns the throw into a molotov, so no grenade may be left once the flames are
    // there.
    player().molo = true;
    tap(MouseButton::right);
    ASSERT_TRUE(step_until([] { return exists<obj_flame>(); }, 40));
    EXPECT_FALSE(exists<obj_grenade>());
    // The fire has to last more than 95 frames after it is first seen, but no more than 105.
    step(95);
    EXPECT_TRUE(exists<obj_flame>());
    step(10);
    EXPECT_FALSE(exists<obj_flame>());
}

TEST_F(Explosives, OnlyAnUpgradedLauncherRoundThrowsShrapnel) {
    // The pair's type is written out because the list mixes plain weapons and upgraded codes.
    for (const auto& [weapon, splinters] : {std::pair<WeaponCode, int>{Weapon::m32, 0},
                                            {upgraded(Weapon::m32), 7},
                                            {upgraded(Weapon::rpg), 0}}) {
        open();
        take(weapon);
        // Aims a little downwards, since y grows towards the floor, so the round lands close by.
        move_mouse(gun().position() + Vec2{100, 40});
        step(2);
        fire();
        ASSERT_TRUE(step_until([] { return exists<o_explosion>(); }, 30));
        // The launcher's own round is not an obj_bullet, and the rocket is gone once it has
        // exploded, so any bullets left are splinters.
        EXPECT_EQ(count_of<obj_bullet>(), splinters);
    }
}

/// A round that strikes a zombie on its last hit point pays XP for it, as any kill does: up to the largest
/// count, and none in an easy game from rank 10 on.
TEST_F(Explosives, ALauncherRoundsStrikePaysXpAsAnyKillDoes) {
    constexpr int largest = std::numeric_limits<int>::max();
    struct Case {
        Difficulty difficulty;
        int level;
        int before;
        int after;
    };
    // A kill pays 2 XP, so 100 becomes 102. One below the largest int has room for only 1 and must
    // stop there and not wrap round. In an easy game rank 9 is still paid and rank 10 is not.
    for (const auto& [difficulty, level, before, after] : {Case{Difficulty::normal, 30000, 100, 102},
                                                           {Difficulty::normal, 30000, largest - 1, largest},
                                                           {Difficulty::easy, 9, 100, 102},
                                                           {Difficulty::easy, 10, 100, 100}}) {
        open();
        const obj_zombie& zombie = dummy(60, 0.9);
        global().difficulty = difficulty;
        set_rank(level);  // 30000 is far from a promotion.
        set_xp(before);
        // Made inside the zombie's box, so that it strikes in the very next frame.
        create<obj_grenade2>(zombie.box().centre()).shooter = Shooter::local_player;
        step();
        EXPECT_EQ(global().rank_xp(), after) << "at rank " << level;
    }
}

TEST_F(Explosives, AnImpactHurtsPlayer1OnlyIfItIsAPlayersOwn) {
    open();
    explode_at(player().position());
    step(2);
    EXPECT_EQ(player().hp, 10);
    // The shooter is set before the next step, so the blast already has its owner when it looks
    // for the player.
    explode_at(player().position()).shooter = Shooter::local_player;
    step(2);
    EXPECT_EQ(player().hp, 9);
}

TEST_F(Flames, TheirCountStaysTrueAtTheCapAndAtWalls) {
    open();
    // Five more than the cap allows.
    for (int i = 0; i < 25; ++i) light_floor_fire(on_floor(200));
    step();
    EXPECT_EQ(count_of<obj_flame>(), 20);
    destroy_all<obj_flame>();
    // The count is kept apart from the objects, so it has to fall whenever one is destroyed, by
    // whatever means.
    EXPECT_EQ(global().flames, 0);

    // The flames now die against a block right in front of the player, which is another way out
    // that must lower the count.
    create<obj_solid>(player().x + 20, player().y - 16);
    take(Weapon::flamer);
    fire(30);
    step(20);
    EXPECT_EQ(global().flames, 0);
}

TEST_F(Flames, BurnHarderEachRoundAndPayOneKill) {
    open();
    global().level = 10;
    obj_zombie& zombie = dummy(200);
    for (int i = 0; i < 4; ++i) light_floor_fire(zombie.position());
    step();
    // At level 10 each of the four flames takes 0.15, or 0.6 together.
    EXPECT_NEAR(sturdy - zombie.hp, 4 * 0.15, 0.06) << "being on fire takes a little more";

    const int kills = global().kills;
    global().flame_kills = 49;
    // Any flame is now deadly, and four touch the zombie at once; still only one kill may be paid.
    // It is the fiftieth by fire and wins the trophy.
    give_damage_bonus(sturdy);
    step(5);
    EXPECT_EQ(global().kills, kills + 1);
    EXPECT_EQ(global().flame_kills, 50);
    EXPECT_TRUE(owns_trophy(Trophy::you_smell_that));
}

TEST_F(Flames, BurnHarderForTheFlamethrowersDamageLevels) {
    open();
    set_custom_level(Weapon::flamer, Track::damage, 5);
    obj_zombie& zombie = dummy(200);
    light_floor_fire(zombie.position());
    step();
    // Five levels at 0.04 make 0.2 by themselves, so the loss must exceed that. The flamethrower
    // is not even in hand: its levels apply to any floor fire.
    EXPECT_GT(sturdy - zombie.hp, 5 * 0.04);
}

TEST_F(Baits, LureZombiesAndBlowUpAfterTheSameTimeAtAnyRate) {
    for (const int rate : {30, 60}) {
        open({.frames_per_second = rate});
        const obj_zombie& zombie = dummy(100);
        create<obj_meat>(on_floor(300));
        step(200 * rate / 30);
        // The bait lies to the right of the zombie and the player to its left, so facing right
        // means that the bait has won.
        EXPECT_EQ(zombie.dir, Side::right);
        EXPECT_TRUE(exists<obj_meat>());
        step(2);
        EXPECT_TRUE(exists<o_explosion>());
    }
}

TEST_F(Baits, ALooseOneCanBeTakenOnce) {
    open();
    create<obj_meat>(on_floor(0));
    step(10);
    tap(counter().use_key);
    // The bait is gone after the first tap, so the second must add nothing.
    tap(counter().use_key);
    EXPECT_EQ(gun().meat_peace, 2);
}

TEST_F(Casings, FewLiveAtOnceAndTheirCountStaysTrue) {
    open();
    // More than may live at once; the surplus must not be counted either.
    for (int i = 0; i < 10; ++i) eject_casing(player().position(), Casing::bullet);
    eject_casing({1900, 100}, Casing::bullet);
    EXPECT_LE(count_of<obj_shell>(), 6);
    EXPECT_EQ(global().ammo_stuff, count_of<obj_shell>());
    step(50);
    EXPECT_EQ(global().ammo_stuff, 0);

    global().performance = false;
    // With performance off no casing is made, and the count must not rise for it.
    eject_casing(player().position(), Casing::bullet);
    EXPECT_FALSE(exists<obj_shell>());
    EXPECT_EQ(global().ammo_stuff, 0);
}

TEST_F(Casings, ThePowerUpArmsOneAtATimeWhichHopsToAZombie) {
    open();
    take(Weapon::mp5);
    counter().powerup0 = BulletUpgrade::explosive_casings;
    // Several rounds leave in these 20 frames, but only one casing may be armed at a time.
    fire(20);
    ASSERT_EQ(count_of<obj_upgraded_shell>(), 1);
    // The zombie comes in behind the player after the casing is out, so the casing has to find it
    // on its own way.
    const obj_zombie& zombie = dummy(-120);
    ASSERT_TRUE(step_until([] { return exists<o_explosion>(); }, 140));
    EXPECT_LT(find<o_explosion>()->distance_to(zombie), 32);
}

}  // namespace
}  // namespace vyx
