/*
 * Puts bullets and blades into the arena, either directly through helpers or by firing the gun,
 * advances the game by whole frames and then reads what the zombies, counters and profile have
 * become. Tables of cases run the same steps over different kinds, shooters or perks, and each row
 * either opens a new arena or destroys its zombie, so that nothing is left in the way of the next.
 * Objects that must vanish during a test are held by a Handle, which tests false once they are
 * gone; plain references are used only for objects that still exist.
 */
#include <limits>

#include "game/core/ini_store.hpp"
#include "game/weapons/blade.hpp"
#include "game/weapons/explosives.hpp"
#include "game/weapons/meat.hpp"
#include "game/weapons/sparks.hpp"
#include "game/world/blocks.hpp"
#include "shooting_range.hpp"

namespace vyx {
namespace {

class Bullet : public ShootingRange {
protected:
    // The shooter and the damage keep the values that creation gives them, so a test that needs a
    // harmful bullet has to set a shooter itself.
    static obj_bullet& stray_bullet(Vec2 from, double heading, int bounces) {
        auto& bullet = create<obj_bullet>(from);
        bullet.set_direction(heading);
        bullet.bounce_hp = bounces;
        return bullet;
    }

    // Stacks blocks every 32 units from the top down to the last one that starts above the floor.
    static void build_wall(double x) {
        for (double y = 0; y < Arena::floor_y; y += 32) create<obj_solid>(x, y);
    }
};

TEST_F(Bullet, BouncesAlikeWhereverItsStrideMeetsTheWall) {
    open();
    build_wall(320);
    // Bullets fly 30 units a frame, so offsets from 0 to 27 shift the meeting point through nearly
    // one whole stride.
    for (int offset = 0; offset < 30; offset += 3) {
        const auto& at_wall = stray_bullet({420.0 + offset, 200}, 200, 2);
        const auto& at_floor = stray_bullet({700, 420.0 - offset}, 330, 2);
        step(8);
        // A vertical wall mirrors the heading: 180 - 200 is -20, which is 340.
        EXPECT_DOUBLE_EQ(at_wall.direction(), 340);
        EXPECT_DOUBLE_EQ(at_floor.direction(), 60);
        // The pair starts with 4 bounces between them, so a sum of 2 means that two have been
        // spent.
        EXPECT_EQ(at_wall.bounce_hp + at_floor.bounce_hp, 2);
    }
}

TEST_F(Bullet, EndsAtItsLastWallWithSparksAtEach) {
    open();
    build_wall(500);
    build_wall(700);
    const Handle<obj_bullet> bullet = stray_bullet({600, 400}, 0, 4);
    // A bounce_hp of 4 and 16 sparks fit four strikes with four sparks each. In 40 frames the
    // bullet could cover 1200 units, enough to cross between the walls several times.
    EXPECT_EQ(count_over<obj_sparkle>(40), 16);
    EXPECT_FALSE(bullet);
}

TEST_F(Bullet, NeverPassesADoor) {
    open({.more = "place obj_door 800 416"});
    const Handle<obj_bullet> bullet = stray_bullet({700, 440}, 0, 4);
    const obj_zombie& zombie = dummy(270);
    // A device's bullet does hurt zombies, so the untouched hit points below show that the door
    // stopped it. It also has to be gone at once, although it had bounces left.
    bullet->shooter = Shooter::device;
    step(10);
    EXPECT_FALSE(bullet);
    EXPECT_EQ(zombie.hp, sturdy);
}

TEST_F(Bullet, WaitsOutADialogAndFliesOnAtFullSpeed) {
    open();
    fire();
    const obj_bullet& bullet = *find<obj_bullet>();
    const double x = bullet.x;
    global().ask_question = true;
    step(10);
    EXPECT_EQ(bullet.x, x);
    // The distance must not grow while the dialog is open, even though frames go by.
    EXPECT_EQ(bullet.travel_distance, 0);
    global().ask_question = false;
    step();
    EXPECT_DOUBLE_EQ(bullet.speed(), 30);
}

TEST_F(Bullet, PiercesOnlyTheZombiesThatItKills) {
    const struct {
        Perk perk;
        double second_hp;
        int hits;
    } cases[] = {{Perk::none, 1, 1}, {Perk::golden_bullets, 1, 3}, {Perk::golden_bullets, sturdy, 2}};
    for (const auto& c : cases) {
        open();
        global().perk_selected = c.perk;
        store("wpn_up", "0up2", 8);  // No spread at all.
        for (const double distance : {70, 130, 160}) dummy(distance, 1);
        // This one stands second in line, behind the zombie at 70. A golden bullet kills those at
        // 70, 100 and 130 and never reaches 160, which makes 3 hits; if the second is sturdy, the
        // bullet stops in it after 2. Without the perk the first zombie ends it.
        dummy(100, c.second_hp);
        const int before = player().hits;
        fire();
        step(10);
        EXPECT_EQ(player().hits - before, c.hits);
    }
}

TEST_F(Bullet, HeadZonesDependOnTheKind) {
    const struct {
        ZombieKind kind;
        double height;
        bool head;
    } cases[] = {{ZombieKind::civil, 17, true},  {ZombieKind::civil, 16, false},
                 {ZombieKind::mummy, 20, true},  {ZombieKind::runner, 4, true},
                 {ZombieKind::runner, 12, true}, {ZombieKind::runner, 3, false},
                 {ZombieKind::fat, 20, false}};
    open();
    for (const auto& c : cases) {
        obj_zombie& zombie = dummy(200, sturdy, c.kind);
        step(3);
        // The arena is opened once for all rows, so the count has to be cleared for each.
        player().headshots = 0;
        for (int shot = 0; shot < 2; ++shot) bullet_at(zombie, Shooter::local_player, c.height);
        step();
        EXPECT_EQ(zombie.headless, c.head);
        // Two bullets take 3 each in the head or 1 each in the body.
        EXPECT_EQ(sturdy - zombie.hp, c.head ? 6 : 2);
        // Both bullets strike in the same frame, yet a lost head counts as one headshot: true
        // compares as 1.
        EXPECT_EQ(player().headshots, c.head);
        zombie.destroy();
    }
}

// Bullet damage and bonus are the same in every row, so the differences come from the shooter and
// the kind alone. A tank, for example, loses 1 to the local player but 5 to a bot.
TEST_F(Bullet, EachShooterHasItsOwnDamageRule) {
    const struct {
        Shooter shooter;
        ZombieKind kind;
        double lost;
    } cases[] = {{Shooter::local_player, ZombieKind::fat, 21}, {Shooter::local_player, ZombieKind::tank, 1},
                 {Shooter::device, ZombieKind::fat, 13},       {Shooter::bot, ZombieKind::fat, 15},
                 {Shooter::bot, ZombieKind::tank, 5},          {Shooter::replayed, ZombieKind::fat, 25},
                 {Shooter::nobody, ZombieKind::fat, 10}};
    open();
    give_damage_bonus(10);
    for (const auto& c : cases) {
        obj_zombie& zombie = dummy(200, sturdy, c.kind);
        bullet_at(zombie, c.shooter).damage = 5;
        step();
        EXPECT_EQ(sturdy - zombie.hp, c.lost) << static_cast<int>(c.shooter);
        zombie.destroy();
    }
}

TEST_F(Bullet, AJoinersThompsonAndSecondPistolHurtThoughTheyCarryNoDamage) {
    open();
    // The first pair spells out its type, and the braced one after it takes the same.
    for (const auto& [weapon, lost] : {std::pair{Weapon::thompson, 1.1}, {Weapon::pistol, 1.0}}) {
        obj_zombie& zombie = dummy(200);
        // The weapon is the only thing set on the bullet, so the loss has to be worked out from
        // it.
        bullet_at(zombie, Shooter::replayed).wpn = weapon;
        step();
        EXPECT_NEAR(sturdy - zombie.hp, lost, tolerance);
        zombie.destroy();
    }
}

TEST_F(Bullet, PelletsOnOneZombiePayOneKill) {
    open();
    take(upgraded(Weapon::spas));
    dummy(35, 2);
    const int kills = global().kills;
    fire();
    step(5);
    EXPECT_EQ(global().kills, kills + 1);
    // The tally of the favourite weapon must also rise once for the kill, not once for each
    // pellet.
    EXPECT_EQ(scr_ini_read_int("fav_weapon", "weapon11"), 1);
}

/// The profile may hold any count.
TEST_F(Bullet, CountsOfShotsHitsAndKillsStopAtTheirLimit) {
    constexpr int largest = std::numeric_limits<int>::max();
    open();
    take(Weapon::awp);
    dummy(35, 1);
    // With all three at the largest int, one plain increment would be a signed overflow.
    global().kills = player().shots = player().hits = largest;
    fire();
    step(5);
    EXPECT_EQ(global().kills, largest);
    EXPECT_EQ(player().shots, largest);
    EXPECT_EQ(player().hits, largest);
}

TEST_F(Bullet, TheHeaderPaysOnceInEachOfItsLives) {
    open();
    take(Weapon::awp);
    obj_zombie& header = dummy(200, 12, ZombieKind::header);
    header.sprite_index = spr_header_walk;
    const int kills = global().kills;
    for (const int life : {1, 2}) {
        // No frame passes between the three bullets, so they arrive together and must still pay
        // for one death. The same object is shot again in the second round, so it has to outlive
        // its first death.
        for (int shot = 0; shot < 3; ++shot)
            bullet_at(header, Shooter::local_player, header.y - header.box().centre().y).x += 8;
        step(4);
        EXPECT_EQ(global().kills, kills + life);
    }
}

TEST_F(Bullet, LowPelletsMakeACrawler) {
    open();
    obj_zombie& zombie = dummy(200, sturdy, ZombieKind::civil);
    zombie.leghp = 2;
    // The bullet at 5 is too high to count. If it did, the two leg points would be gone after the
    // second bullet, and the check before the third would fail.
    for (const double height : {5, -10, -10}) {
        EXPECT_NE(zombie.sprite_index, spr_zombie_split);
        bullet_at(zombie, Shooter::local_player, height).legdamage = true;
        step();
    }
    EXPECT_EQ(zombie.sprite_index, spr_zombie_split);
}

TEST_F(Bullet, PowerUpsChangeOnlyOrdinaryBullets) {
    const struct {
        BulletUpgrade power_up;
        Weapon weapon;
        BulletKind kind;
        // Counted three frames after the shot, by which time a splitting bullet has become two.
        // The crossbow keeps its own kind and its single bolt.
        int bullets;
    } cases[] = {{BulletUpgrade::splitting, Weapon::pistol, BulletKind::splitting, 2},
                 {BulletUpgrade::splitting, Weapon::ggg_gannon, BulletKind::splitting, 2},
                 {BulletUpgrade::splitting, Weapon::crossbow, BulletKind::crossbow, 1},
                 {BulletUpgrade::freezing, Weapon::pistol, BulletKind::freezer, 1},
                 {BulletUpgrade::dragon_breath, Weapon::pistol, BulletKind::dragonbreath, 1}};
    for (const auto& c : cases) {
        open();
        take(c.weapon);
        counter().powerup0 = c.power_up;
        fire();
        step(3);
        EXPECT_EQ(count_of<obj_bullet>(), c.bullets);
        for (const obj_bullet& bullet : each<obj_bullet>()) EXPECT_EQ(bullet.kinds.main(), c.kind);
    }
}

TEST_F(Bullet, TheMeguKillsAnythingAndLeavesABaitOnAShortFuse) {
    open();
    const Handle<obj_zombie> zombie = dummy(200);
    bullet_at(*zombie, Shooter::local_player).kinds.add(BulletKind::megu);
    // A bait laid by hand lasts about 200 frames at 30 a second; this one blows up within 52.
    step(50);
    EXPECT_FALSE(zombie);
    EXPECT_TRUE(exists<obj_meat>());
    step(2);
    EXPECT_TRUE(exists<o_explosion>());
}

TEST_F(Bullet, TheEleventhGigaKillOfAStreakWinsATrophy) {
    open();
    for (int kill = 1; kill <= 11; ++kill) {
        // Checked before each kill, so the last check comes after ten kills and shows that ten are
        // not enough.
        EXPECT_FALSE(owns_trophy(Trophy::ima_fire_lazorh));
        auto& bullet = bullet_at(dummy(200, 1), Shooter::local_player);
        // Only the sprite sets this bullet apart from an ordinary one, so it is what makes the
        // kill count for the streak.
        bullet.sprite_index = spr_giga_bullet;
        step(4);
    }
    EXPECT_TRUE(owns_trophy(Trophy::ima_fire_lazorh));
}

TEST_F(Bullet, AThrownBladeCutsThroughZombiesAndEndsAtAWall) {
    open();
    build_wall(900);
    // A swat has no neck to cut, so a beheading cannot disturb the sum. The loss of 10 or 15
    // stands for two or three frames of contact.
    const obj_zombie& zombie = dummy(100, sturdy, ZombieKind::swat);
    create<obj_blade>(player().position());
    step(20);
    EXPECT_THAT(sturdy - zombie.hp, testing::AnyOf(10, 15)) << "5 in each frame of its passage";
    EXPECT_FALSE(exists<obj_blade>());
}

/// The blade beheads a zombie only where its box passes within a pixel of the neck, whose height is the
/// kind's own; mummies and swats have none. `gap` is how far the box's lower edge is above the neck.
TEST_F(Bullet, ABladeBeheadsOnlyAtTheNeckOfItsKind) {
    const struct {
        ZombieKind kind;
        double neck;
        double gap;
        bool beheads;
    } cases[] = {{ZombieKind::civil, 12, 0.5, true},  {ZombieKind::civil, 12, 2, false},
                 {ZombieKind::runner, 6, 0.5, true},  {ZombieKind::runner, 6, 2, false},
                 {ZombieKind::fat, 10, 0.5, true},    {ZombieKind::fat, 10, 2, false},
                 {ZombieKind::mummy, 12, -12, false}, {ZombieKind::swat, 12, -12, false}};
    open();
    for (const auto& c : cases) {
        obj_zombie& zombie = dummy(200, sturdy, c.kind);
        auto& blade = create<obj_blade>(zombie.position());
        // Without speed the blade stays at the height set below while the frame runs.
        blade.set_speed(0);
        // Moves the blade by the distance between its present lower edge and the wanted one, so
        // the offset of its box does not matter. For a civil with a gap of 0.5 the edge ends 12.5
        // above zombie.y. A gap of -12 with a neck of 12 puts it level with zombie.y.
        blade.y += zombie.y - c.neck - c.gap - blade.box().bottom;
        step();
        EXPECT_EQ(zombie.headless, c.beheads) << static_cast<int>(c.kind) << " with a gap of " << c.gap;
        blade.destroy();
        zombie.destroy();
    }
}

}  // namespace
}  // namespace vyx
