/*
 * Checks the weapon rules by comparing lookups with fixed expected values, from damage and profile
 * entries to sprites, ammo and the magazine indicator. The damage, profile and sprite tests need
 * only a finished startup, because they call the rule functions directly. The refill test and the
 * end of the indicator test open the arena, since the caps and the drawn icons take a live gun and
 * stepped frames.
 */
#include "engine/storage/ini_file.hpp"
#include "game/core/ini_store.hpp"
#include "game/weapons/customisation.hpp"
#include "game/weapons/damage.hpp"
#include "shooting_range.hpp"

namespace vyx {
namespace {

using WeaponTables = ShootingRange;

TEST_F(WeaponTables, LocalDamageFadesWithFlightAndOnlyItsBaseIsDoubled) {
    finish_startup();
    store("wpn_up", "6up1", 5);   // The AK47.
    store("wpn_up", "16up1", 2);  // The BG.
    // Doubling the AK47's flight from 10 to 20 halves its damage from 7 to 3.5. The RPG row
    // expects 0 even with a bonus of 9.
    const struct {
        WeaponCode weapon;
        double flight, bonus, damage;
    } cases[] = {
        {Weapon::pistol, 50, 3, 4},      {Weapon::shotgun, 4, 2, 3}, {Weapon::lupara, 0.5, 0, 30 / 1.4},
        {Weapon::ak47, 10, 0, 7},        {Weapon::ak47, 20, 0, 3.5}, {upgraded(Weapon::ak47), 1, 1, 13},
        {upgraded(Weapon::bg), 1, 9, 2}, {Weapon::rpg, 1, 9, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(scr_bullet_damage(c.weapon, c.flight, c.bonus), c.damage) << c.weapon.number();
}

TEST_F(WeaponTables, CarriedDamageHasItsOwnFalloff) {
    finish_startup();
    // Here doubling the minigun's flight from 2 to 4 quarters the result, from 24 to 6, and a
    // short flight can return more than the 12 passed in. The AWP and the upgraded Famas still
    // carry the full 12 at 40.
    const struct {
        WeaponCode weapon;
        double flight, left_of_12;
    } cases[] = {
        {Weapon::minigun, 2, 24},
        {Weapon::minigun, 4, 6},
        {Weapon::ggg_gannon, 3, 4},
        {Weapon::uzi, 1, 12},
        {Weapon::uzi, 10, 3},
        {Weapon::awp, 40, 12},
        {upgraded(Weapon::famas), 40, 12},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(scr_falloff_damage(c.weapon, 12, c.flight), c.left_of_12) << c.weapon.number();
}

TEST_F(WeaponTables, LevelsAndKillsLiveInTheProfile) {
    finish_startup();
    set_custom_level(Weapon::ggg_gannon, Track::reload_speed, 4);
    EXPECT_EQ(scr_ini_read_int("wpn_up", "17up3"), 4);
    // The level just stored for the plain weapon must not show through its upgraded code.
    EXPECT_EQ(scr_custom_weapons(upgraded(Weapon::ggg_gannon), Track::reload_speed), 0);
    set_custom_level(Weapon::ggg_gannon, Track::reload_speed, 0);
    // Setting a level to 0 removes the key instead of storing a zero.
    EXPECT_FALSE(profile_store().has("wpn_up", "17up3"));

    EXPECT_EQ(scr_fav_weapon(), Weapon::pistol);
    store("fav_weapon", "weapon9", 5);
    store("fav_weapon", "weapon31", 5);
    EXPECT_EQ(scr_fav_weapon(), Weapon::m60);
    count_weapon_kill(Weapon::ak47);
    EXPECT_EQ(scr_fav_weapon(), Weapon::ak47);
}

TEST_F(WeaponTables, EveryUpgradedLookHasTheFramesOfItsTwin) {
    finish_startup();
    for (const Weapon weapon : all_weapons) {
        const WeaponInfo& row = weapon_info(weapon);
        if (row.name.empty() || weapon == Weapon::chainsaw) continue;
        for (const SpriteId sprite : {row.sprite, row.reload.sprite}) {
            if (sprite == SpriteId::none) continue;
            const SpriteId twin = scr_upgrade_init(sprite, upgraded(weapon));
            // Without this check, a sprite that has no twin and comes back unchanged would pass
            // the frame comparison below.
            EXPECT_NE(twin, sprite) << row.name;
            EXPECT_EQ(frame_count(twin), frame_count(sprite)) << row.name;
        }
    }
}

TEST_F(WeaponTables, RefillsFollowTheSlotsAndMeetTheCaps) {
    open();
    counter().double_ammo = true;
    gun().slot2 = upgraded(Weapon::dom);
    gun().clip[Weapon::minigun] = 1500;
    scr_max_ammo();
    EXPECT_EQ(gun().clip[Weapon::rifle], 210);
    // The refill may overshoot: the rifle's 210 is cut to 140 only when the frame runs.
    step();
    EXPECT_EQ(gun().clip[Weapon::rifle], 140);
    EXPECT_EQ(gun().clip[Weapon::dom], 20);
    EXPECT_EQ(gun().clip[Weapon::megu], 8);
    EXPECT_EQ(gun().bul[Weapon::minigun], 2000);
    // The minigun ends with no reserve, whatever was put there before; its rounds all sit in the
    // magazine.
    EXPECT_EQ(gun().clip[Weapon::minigun], 0);
    EXPECT_EQ(gun().gun_name2, "D.8.M.");
}

TEST_F(WeaponTables, TheIndicatorShowsHowFullTheMagazineIs) {
    // Neighbouring rows straddle a threshold: Murphy gains its sixth icon at 15 rounds, P90 its
    // tenth at 28. A last minigun round still shows one icon, a single Dom round none.
    const struct {
        Weapon weapon;
        int rounds, icons;
    } cases[] = {{Weapon::murphy, 14, 5}, {Weapon::murphy, 15, 6},   {Weapon::p90, 28, 10},
                 {Weapon::p90, 27, 9},    {Weapon::minigun, 900, 9}, {Weapon::minigun, 1, 1},
                 {Weapon::bg, 20, 10},    {Weapon::megu, 5, 1},      {Weapon::dom, 1, 0},
                 {Weapon::pistol, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(magazine_icons(c.weapon, c.rounds), c.icons) << weapon_info(c.weapon).name;

    open();
    const std::vector<DrawnSprite> row = drawn(spr_ammo_bullet);
    // Stops the test here on a wrong count, so that back() is not called on an empty row.
    ASSERT_EQ(row.size(), 7U);
    EXPECT_EQ(row.back().position, (Vec2{view().right() - 110, view().y + 16}));
    tap(counter().melee_key);
    EXPECT_TRUE(drawn(spr_ammo_bullet).empty());
}

}  // namespace
}  // namespace vyx
