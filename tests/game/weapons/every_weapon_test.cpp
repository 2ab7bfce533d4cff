// Every weapon that a player can get, plain and upgraded, at both frame rates, fired with the mouse.

#include <cmath>

#include "game/weapons/explosives.hpp"
#include "game/weapons/flame.hpp"
#include "shooting_range.hpp"

namespace vyx {
namespace {

using testing::Contains;
using enum BulletKind;

/// One pull of the trigger, as the player meets it.
struct Pull {
    // Upgraded weapons have the plain code plus 100, so code % 100 gives the base weapon.
    int code;
    int magazine;  ///< 0: never reloaded.
    // Counted over the first 6 thirtieths of a second, which takes in a whole burst. It is 0 for
    // weapons that send out grenades or flames instead, and for the one that only cuts.
    int bullets;
    // Taken from the magazine, and independent of the number of bullets: code 4 sends 3 pellets
    // for 1 round, while code 30 spends 4 rounds on 4 bullets.
    int rounds;
    double cycle;  ///< Thirtieths of a second until the next pull; 0 where a reload comes between.
    int reload;    ///< Thirtieths of a second that an empty magazine takes to refill; 0 for none.
    // The main kind of the bullet; it is not compared where no bullet leaves.
    BulletKind kind;
    // The damage stored in the bullet, which need not be what the zombie loses: code 9 carries 2
    // and takes 4, and code 27 carries 0 and takes 1.1.
    double carried;
    double hit;  ///< Of all its bullets, at point-blank range; 0 where something else does the harm.
    // SoundId::none means that the sound is not checked.
    SoundId sound;
};

// clang-format off
constexpr Pull pulls[] = {
    {  1,   7, 1, 1,     6 / 0.7,  40, plain,          1,         1, snd_pistol_shot},
    {101,   7, 3, 1, 3 + 6 / 0.7,  40, plain,          2,         6, snd_smg_shot},
    {  2,  30, 1, 1,     9 / 2.1,  40, plain,        0.5,       0.6, snd_uzi_shot},
    {102,  30, 1, 1,     9 / 2.1,  40, plain,          1,       1.2, snd_uzi_shot},
    {  3,   0, 1, 1,           3,   0, plain,          3,         3, snd_heavy_shot},
    {103,   0, 1, 1,           3,   0, plain,          6,         6, snd_heavy_shot},
    {  4,   6, 3, 1,    10 / 0.6,  96, plain,          5,        30, snd_shotgun},
    {104,   6, 3, 1,    10 / 0.6,  96, plain,         10,        60, snd_shotgun},
    {  6,   7, 1, 1,          20,  40, plain,          7,         7, snd_rifle_shot},
    {106,   7, 1, 1,          20,  40, plain,         14,        14, snd_rifle_shot},
    {  7,   6, 0, 1,          16,  40, plain,          0,         0, snd_launcher_shot},
    {107,   6, 0, 1,          16,  40, plain,          0,         0, snd_launcher_shot},
    {  8, 300, 0, 1,           0,  40, plain,          0,         0, snd_flamethower},
    {108, 300, 0, 1,           0,  40, plain,          0,         0, snd_flamethower},
    {  9,  30, 1, 1,    4 / 0.95,  40, plain,          2,         4, snd_rifle_shot},
    {109,  30, 1, 1,    4 / 0.95,  40, plain,          4,         8, snd_rifle_shot},
    { 10,   1, 1, 1,           0,   0, rocket,         0,         0, snd_rpg_shot},
    {110,   1, 1, 1,           0,   0, rocket,         0,         0, snd_rpg_shot},
    { 11,  10, 3, 1,     8 / 0.9, 160, plain,          4,        24, snd_shotgun},
    {111,  10, 3, 1,     8 / 0.9, 160, freezer,        8,        48, snd_shotgun},
    { 12,  10, 1, 1,          20,  40, blade,          0,        40, snd_bg_shot},
    {112,  20, 4, 1,          20,  40, blade,          0,        40, snd_shotgun},
    { 13, 150, 1, 1,    4 / 0.85,  60, plain,          3,         5, snd_rifle_shot},
    {113, 150, 1, 1,    4 / 0.85,  60, plain,          6,        10, snd_rifle_shot},
    { 14,  30, 1, 1,     6 / 1.8,  40, plain,          1,         1, snd_mp5_shot},
    {114,  30, 1, 1,     6 / 1.8,  40, plain,          2,         2, snd_mp5_shot},
    { 16,  30, 1, 1,     6 / 1.8,  40, plain,          2,         2, snd_smg_shot},
    {116,  30, 1, 1,     6 / 1.8,  40, plain,          4,         4, snd_smg_shot},
    { 18,   2, 3, 1,     8 / 0.7,  40, plain,          7,        42, snd_shotgun},
    {118,   2, 3, 1,     8 / 0.7,  40, dragonbreath,  14,        96, snd_shotgun},
    { 19,   7, 1, 1,          16,  40, plain,          7,         7, snd_deagle_shot},
    {119,   7, 1, 1,          16,  40, plain,         14,        14, snd_deagle_shot},
    { 20,  30, 3, 3,      3 + 10,  40, plain,          1,         3, snd_famas_shot},
    {120,  30, 1, 1,     5 / 1.3,  40, plain,          2,         2, snd_famas_shot},
    { 21,   1, 1, 1,           0,  40, megu,           0,         0, snd_energy_shot},
    {121,   5, 1, 1,          16,  40, megu,           0,         0, snd_energy_shot},
    { 22,   5, 1, 1,    10 / 0.6,  40, plain,         12,        12, snd_awp_shot},
    {122,   5, 1, 1,    10 / 0.6,  40, plain,         24,        24, snd_awp_shot},
    { 23,   1, 1, 1,           0,  40, crossbow,      15,        30, snd_crossbow_shot},
    {123,   1, 1, 1,           0,  40, crossbow,      15,         0, snd_crossbow_shot},
    { 24,  60, 1, 1,           2,  40, plain,        1.5,       1.5, snd_smg_shot},
    {124,  60, 1, 1,           2,  40, plain,          3,         3, snd_smg_shot},
    { 25,   0, 1, 1,           4,   0, alien,          5,         6, snd_energy_shot},
    {125,   0, 1, 1,           4,   0, alien,         10,        12, snd_energy_shot},
    { 26,   1, 0, 1,           0,  40, plain,          0,       500, SoundId::none},
    {126,   1, 0, 1,           0,  40, plain,          0,       800, SoundId::none},
    { 27,  30, 1, 1,           3,  40, plain,          0,       1.1, snd_smg_shot},
    {127,  30, 1, 1,           3,  40, plain,          0,       2.2, snd_smg_shot},
    { 28,   7, 1, 1,          16, 368, plain,          6,         6, snd_rifle_shot},
    {128,   7, 1, 1,          16, 368, plain,         12,        12, snd_rifle_shot},
    { 29,   2, 3, 2,           0,  40, plain,          7,  90 / 1.4, snd_shotgun},
    {129,   4, 3, 2,     8 / 0.7,  40, plain,         14, 180 / 1.4, snd_shotgun},
    { 30,  28, 4, 4,      5 + 10,  40, plain,          1,        12, snd_pistol_shot},
    {130,  28, 1, 1,     5 / 1.3,  40, plain,          2,         6, snd_pistol_shot},
    { 31, 500, 1, 1,           4,  80, plain,          4,         4, snd_heavy_shot},
    {131, 500, 1, 1,           4,  80, plain,          8,         8, snd_heavy_shot},
};
// clang-format on

class EveryWeapon : public ShootingRange, public testing::WithParamInterface<int> {
protected:
    // Rounds up, since an action can only end on a whole frame: 6 / 0.7 is 8.57 thirtieths, which
    // gives 9 frames at 30 a second and 18 at 60. Taking off the tolerance first keeps a value
    // that should be whole, but is a hair above it, from costing a frame more.
    static int frames_for(double thirtieths) {
        return floor_int(std::ceil(thirtieths * GetParam() / 30 - tolerance));
    }

    /// Runs the check in a new game for each weapon.
    void for_each_pull(const std::function<void(const Pull&)>& check) {
        // Taken by value, because the row may be changed below while the table stays constant.
        for (Pull pull : pulls) {
            SCOPED_TRACE(fmt::format("weapon {}", pull.code));
            if (pull.code == 2 && GetParam() == 60) {  // Here the UZI's second round leaves with the first.
                pull.bullets = pull.rounds = 2;
                // Both rounds strike, so the expected loss goes from 0.6 to 1.2.
                pull.hit *= 2;
            }
            open({.frames_per_second = GetParam()});
            // At this range the blasts of the player's own launchers could otherwise hurt the
            // player and disturb the run.
            set_invulnerable(true);
            // The result is dereferenced without a check, so every code in the table must belong
            // to a weapon.
            take(*WeaponCode::from_number(pull.code));
            check(pull);
        }
    }

    // The reload row is looked up by the base weapon, so the plain and the upgraded gun share it.
    // A gun that still shows the reload sprite but is idle counts as finished.
    static bool reloading() {
        const Reload& row = weapon_info(gun().weapon.base()).reload;
        return gun().sprite_index == row.sprite && !gun().idle();
    }

    // These return references, so that a test can also set the counts. They follow the weapon in
    // hand and are meaningful only after take().
    static int& magazine() { return gun().bul[gun().weapon]; }
    static int& reserve() { return gun().clip[gun().weapon]; }
};

TEST_P(EveryWeapon, FiresItsBulletsAndSpendsItsRounds) {
    for_each_pull([this](const Pull& pull) {
        const int before = magazine();
        fire();
        // Looked at right after the shot, before any further frame can change or remove the
        // bullet. It stays null for weapons that send out none.
        const obj_bullet* last = nullptr;
        for (const obj_bullet& bullet : each<obj_bullet>()) last = &bullet;
        if (last) {
            EXPECT_EQ(last->kinds.main(), pull.kind);
            EXPECT_DOUBLE_EQ(last->damage, pull.carried);
            EXPECT_EQ(last->mp_upgrade, pull.code > 100);
        }
        // The comparison gives 1 for the launcher and 0 for all others, so this also proves that
        // no other weapon makes such a round.
        EXPECT_EQ(count_of<obj_grenade2>(), pull.code % 100 == 7);
        EXPECT_EQ(count_of<obj_flame>(), pull.code % 100 == 8);
        EXPECT_EQ(count_over<obj_bullet>(frames_for(6)), pull.bullets);
        // Read only after the frames above, when the later rounds of a burst have left too.
        EXPECT_EQ(before - magazine(), pull.rounds);
        if (pull.sound != SoundId::none) {
            EXPECT_THAT(sounds(), Contains(pull.sound));
        }
    });
}

TEST_P(EveryWeapon, KeepsItsRateOfFire) {
    for_each_pull([this](const Pull& pull) {
        // These weapons must reload before the next pull, so there is no interval to measure.
        if (pull.cycle == 0) return;
        const int before = magazine();
        set_button(MouseButton::left, true);
        step();
        int frames = 0;
        // The first pull accounts for pull.rounds, so the loop ends on the first round of the
        // second pull: for code 20, when the fourth round leaves. The limit of 100 makes a gun
        // that stops firing fail the check and not hang the test.
        for (; frames < 100 && before - magazine() <= pull.rounds; ++frames) step();
        set_button(MouseButton::left, false);

        // A burst's second round leaves one frame after the first, whatever the frame rate.
        const bool burst = pull.code == 101 || pull.code == 20 || pull.code == 30;
        // Code 20 has a cycle of 13. At 30 frames a second that is 1 + 12 = 13 frames, but at 60
        // it is 1 + 24 = 25 and not 26, because the one frame does not scale.
        EXPECT_EQ(frames, burst ? 1 + frames_for(pull.cycle - 1) : frames_for(pull.cycle));
    });
}

TEST_P(EveryWeapon, ReloadsItselfAndFiresAgain) {
    for_each_pull([this](const Pull& pull) {
        if (pull.magazine == 0) return;
        // Leaves just enough for one pull, so the shot empties the magazine and the gun has to
        // reload unasked.
        magazine() = pull.rounds;
        const int before = reserve();
        fire();
        // Burst rounds leave one after another, so the magazine may take some frames to run dry.
        ASSERT_TRUE(step_until([] { return magazine() == 0; }, 20));
        // The rocket launcher refills without a reload of its own to time.
        if (pull.reload > 0) {
            // The reload starts only some frames after the last round, so its beginning is awaited
            // before the count.
            ASSERT_TRUE(step_until(reloading, 40));
            int frames = 0;
            // The longest reload in the table, 368 thirtieths, takes 736 frames at 60 a second and
            // so stays below the limit.
            for (; reloading() && frames < 1000; ++frames) step();
            EXPECT_NEAR(frames, frames_for(pull.reload), 2);
        }
        wait_until_ready();
        // The magazine was empty, so the refill takes a full load from the reserve, or whatever is
        // left if that is less.
        EXPECT_EQ(magazine(), std::min(pull.magazine, before));
        EXPECT_EQ(reserve(), std::max(before - pull.magazine, 0));

        step();
        fire();
        EXPECT_LT(magazine(), pull.magazine);
    });
}

TEST_P(EveryWeapon, HurtsAZombie) {
    for_each_pull([this](const Pull& pull) {
        // Some weapons kill even a sturdy zombie, so a handle is needed to notice that it is gone.
        const Handle<obj_zombie> zombie = dummy(35);
        fire();
        step(frames_for(26));
        // Dragon breath leaves the zombie burning, so its loss may be up to 3 away from the 96 in
        // the table.
        const double afterburn = pull.kind == dragonbreath ? 3 : tolerance;
        // A zombie that no longer exists has lost all it had.
        const double lost = zombie ? sturdy - zombie->hp : sturdy;
        if (pull.hit > 0) {
            EXPECT_NEAR(lost, pull.hit, afterburn);
        } else {
            // For blasts, flames and the like only some harm is required, as the table gives no
            // amount.
            EXPECT_GT(lost, 0);
        }
    });
}

TEST_P(EveryWeapon, TheChainsawCutsAtOneRateAndStopsWithThePadsTrigger) {
    open_with_pad({.frames_per_second = GetParam()});
    take(Weapon::chainsaw);
    const obj_zombie& zombie = dummy(40);
    set_pad(0, PadButton::right_trigger, true);
    // Lets the saw get up to speed, so that the measured span holds nothing but steady cutting.
    step(10);
    const double before = zombie.hp;
    step(3 * GetParam());
    // The saw takes 0.6 each thirtieth of a second, which makes 54 in three seconds at either
    // frame rate.
    EXPECT_NEAR(before - zombie.hp, 3 * 30 * 0.6, tolerance);
    EXPECT_EQ(gun().sprite_index, spr_saw_bloody);
    // The starting sound must not repeat while the trigger is held.
    EXPECT_EQ(std::ranges::count(sounds(), snd_chainsaw_start), 1);
    EXPECT_TRUE(sound_playing(snd_chainsaw_loop));

    set_pad(0, PadButton::right_trigger, false);
    // The saw may need a few frames to stop; from then on the hit points must not move at all.
    step(10);
    const double after = zombie.hp;
    step(3 * GetParam());
    EXPECT_EQ(zombie.hp, after);
    EXPECT_FALSE(sound_playing(snd_chainsaw_loop));
    EXPECT_TRUE(sound_playing(snd_chainsaw_nogas));

    // Changing guns has to silence the idling saw as well.
    tap(0, PadButton::y);
    EXPECT_FALSE(sound_playing(snd_chainsaw_nogas));
}

TEST_P(EveryWeapon, FlamesDoNotSlowTheFlamersReload) {
    open({.frames_per_second = GetParam()});
    take(Weapon::flamer);
    magazine() = 200;
    tap(counter().reload_key);
    fire(20);
    // The reload takes 16 / 0.4 = 40 thirtieths of a second, and the 20 frames with the trigger
    // held already count towards it. If firing held it up, the magazine would not yet be at 300.
    step(frames_for(16 / 0.4) - 20);
    EXPECT_EQ(magazine(), 300);
}

// Runs every test of the suite once at 30 and once at 60 frames a second; GetParam() gives the
// rate, which also ends the test's name.
INSTANTIATE_TEST_SUITE_P(FramesPerSecond, EveryWeapon, testing::Values(30, 60),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace vyx
