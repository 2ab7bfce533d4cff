// What the peers are told of each projectile.

#include <limits>

#include "game/multiplayer/ghost_shots.hpp"
#include "game/multiplayer/ghost_zombie.hpp"
#include "game/weapons/casings.hpp"
#include "game/weapons/explosives.hpp"
#include "game/weapons/flame.hpp"
#include "shooting_range.hpp"
#include "support/recording_session.hpp"

namespace vyx {
namespace {

using Announcement = ShootingRange;

// With 32 shots, the first carries the properties, the next thirty (1 to 30) go without them, and
// shot 31 carries them again, so a peer that missed them waits thirty shots at most.
TEST_F(Announcement, LikeBulletsTravelAsAFlagThirtyTimesAtMost) {
    open();
    take(upgraded(Weapon::p90));
    gun().bul[Weapon::p90] = 32;
    store("wpn_up", "11up1", 1);
    const auto& host = create<RecordingHost>();
    fire(66);

    const auto shots = host.sent<wire::BulletShot>();
    // This has to stop the test on a mismatch, because the code below dereferences the properties
    // of shot 0 without checking that it exists.
    ASSERT_EQ(shots.size(), 32U);
    for (std::size_t i = 0; i < shots.size(); ++i)
        EXPECT_EQ(shots[i].properties.has_value(), i == 0 || i == 31) << i;
    const wire::BulletProperties& first = *shots[0].properties;
    EXPECT_DOUBLE_EQ(first.damage, 3.6);
    EXPECT_EQ(first.bounce, 4);
    EXPECT_EQ(first.weapon, 24);
    EXPECT_TRUE(first.upgraded);
    EXPECT_NEAR(shots[0].shot.x, gun().x, 6);
}

TEST_F(Announcement, ADevicesRoundLeavesTheMemoryAlone) {
    open();
    const auto& host = create<RecordingHost>();
    // The device's round sits between two equal local ones: had it replaced what the host
    // remembers, the third shot would differ from it and carry properties again.
    for (const Shooter shooter : {Shooter::local_player, Shooter::device, Shooter::local_player}) {
        create<obj_bullet>(player().position()).shooter = shooter;
        step();
    }
    const auto shots = host.sent<wire::BulletShot>();
    ASSERT_EQ(shots.size(), 3U);
    EXPECT_DOUBLE_EQ(shots[1].properties->damage, 3);
    EXPECT_FALSE(shots[2].properties);
}

TEST_F(Announcement, TheHostTellsOfEverythingThatItThrows) {
    open();
    const auto& host = create<RecordingHost>();
    gun().meat_peace = 1;
    tap(counter().meat_key);
    tap(MouseButton::right);
    for (const Weapon weapon : {Weapon::m32, Weapon::flamer, Weapon::dom}) {
        step(20);
        take(weapon);
        fire();
    }
    // Set to 137.6 but announced as 130, so what peers receive is coarser than the shell's own
    // direction.
    create<obj_upgraded_shell>(player().position()).set_direction(137.6);
    step(30);

    // Exact counts catch a throw that is announced twice as well as one that is never announced.
    EXPECT_EQ(host.sent<wire::MeatShot>().size(), 1U);
    EXPECT_EQ(host.sent<wire::GrenadeShot>().size(), 1U);
    EXPECT_EQ(host.sent<wire::LauncherShot>().size(), 1U);
    EXPECT_EQ(host.sent<wire::BlastShot>().size(), 1U);
    EXPECT_EQ(host.sent<wire::FlameShot>().size(), 1U);
    EXPECT_EQ(host.sent<wire::BigGunFlash>().size(), 1U);
    EXPECT_DOUBLE_EQ(host.sent<wire::ShellFired>().at(0).direction, 130);
}

TEST_F(Announcement, AJoinerTellsOnlyOfItsOwnAndLeavesBlastsToTheHost) {
    open();
    take(Weapon::m32);
    const auto& joiner = create<RecordingJoiner>();
    // This fire belongs to player 3, while the joiner's own shot goes out with owner 2, so no
    // flame may be announced for it.
    light_floor_fire(player().position()).mp_id = 3;
    fire();
    step();
    EXPECT_TRUE(exists<obj_ghost_nade>());
    EXPECT_EQ(count_over<o_explosion>(40), 0);
    EXPECT_EQ(joiner.sent<wire::LauncherShot>().at(0).shot.owner, 2);
    EXPECT_TRUE(joiner.sent<wire::BlastShot>().empty());
    EXPECT_TRUE(joiner.sent<wire::FlameShot>().empty());
}

/// Kills the look-alikes after their own step, which they then outlive until the frame's collisions.
class LateDeath final : public Entity {
    void on_step() override {
        for (auto& zombie : each<obj_ghost_zombie>()) zombie.hp = 0;
    }
};

TEST_F(Announcement, AJoinerCountsADyingLookAlikeOnce) {
    open();
    take(Weapon::shotgun);
    create<RecordingJoiner>();
    // The second pass starts at the largest int, where one more kill would overflow; the count
    // must stay there, while from 0 it goes to 1.
    for (const int kills : {0, std::numeric_limits<int>::max()}) {
        create<obj_ghost_zombie>(player().position() + Vec2{50, 0}).sprite_index = spr_civil_zombie1;
        global().kills = kills;
        const int hits = player().hits;
        fire();
        auto& death = create<LateDeath>();
        step();
        // Three hits land on the same dying look-alike, yet they add a single kill.
        EXPECT_EQ(player().hits, hits + 3);
        EXPECT_EQ(global().kills, kills == 0 ? 1 : kills) << "The count stops at its limit.";
        destroy_all<obj_ghost_zombie>();  // It may already have played out its death.
        // Left alive, it would go on zeroing the health of the next pass's look-alike, possibly
        // before the shot.
        death.destroy();
        // The next pass fires at once, so the gun must be ready again or its shot would not
        // happen.
        ASSERT_TRUE(step_until([] { return gun().idle() && gun().canshoot; }));
    }
}

}  // namespace
}  // namespace vyx
