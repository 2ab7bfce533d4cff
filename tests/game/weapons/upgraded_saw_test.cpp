// The upgrade machine's chainsaw: a longer blade, and nothing else that the player or the peers see.

#include "game/multiplayer/player_records.hpp"
#include "game/player/snapshot.hpp"
#include "game/world/weapon_grant.hpp"
#include "shooting_range.hpp"

namespace vyx {
namespace {

/// What the player gets out of a chainsaw.
struct Use {
    double cut;     ///< What a zombie loses to ten frames of it.
    double bullet;  ///< What a pistol's bullet still in flight takes, with the saw in hand.
    int kills;
    bool noammo;
    auto operator<=>(const Use&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Use& use) {
        return out << fmt::format("cut {}, bullet {}, kills {}, NO AMMO {}", use.cut, use.bullet, use.kills,
                                  use.noammo);
    }
};

class UpgradedSaw : public ShootingRange {
protected:
    static constexpr int price = 1500;

    /// The range, with the upgrade machine at the player's side.
    void open_at_machine() {
        open({.more = "place obj_upgrade_machine 580 424"});
        set_invulnerable(true);
    }

    /// What a press of the use key at the machine takes from a purse that holds `money`.
    double spent_at_machine(double money = price) {
        set_money(money);
        step(8);
        tap(counter().use_key);
        step();
        return money - global().money();
    }

    /// Takes the chainsaw in hand, and has the machine upgrade it unless `plain`.
    void take_saw(bool plain = false) {
        take(Weapon::chainsaw);
        if (!plain) ASSERT_EQ(spent_at_machine(), price);
    }

    bool aim_is(Colour colour) {
        const auto aims = drawn(spr_aim);
        return !aims.empty() && aims.back().style.tint == colour;
    }
};

TEST_F(UpgradedSaw, LooksAndIsNamedLongerWhileAimAndPromptStayAsForAPlainOne) {
    open_at_machine();
    take_saw();
    EXPECT_EQ(gun().sprite_index, spr_chainsaw_upgrade);
    EXPECT_TRUE(shows("LongerSaw"));
    EXPECT_EQ(gun().gun_name2, "LongerSaw");
    EXPECT_EQ(gun().gun_ico2, spr_ico_chainsaw);
    EXPECT_TRUE(aim_is(Colour::lime));
    step(8);
    EXPECT_TRUE(shows("1500$#E- to upgrade")) << "the prompt stands, though the machine refuses the saw";
    EXPECT_EQ(spent_at_machine(), 0);
    EXPECT_EQ(own_gun_record()->sprite.as<SpriteId>(), spr_chainsaw_upgrade) << "what the peers see";

    scr_change_weapon_slot1(gun());
    step();
    EXPECT_EQ(spent_at_machine(), price);
    EXPECT_TRUE(aim_is(Colour::red)) << "an upgraded gun";
    scr_change_weapon_slot2(gun());
    step();
    EXPECT_EQ(gun().sprite_index, spr_chainsaw_upgrade);
    EXPECT_TRUE(aim_is(Colour::lime));
}

TEST_F(UpgradedSaw, CutsAndHoldsAsAPlainOne) {
    const auto use = [this](bool plain) {
        open_at_machine();
        take_saw(plain);
        Use use{};
        obj_zombie& cut = dummy(40);
        fire(10);
        use.cut = sturdy - cut.hp;
        cut.destroy();

        obj_zombie& shot = dummy(200);
        bullet_at(shot, Shooter::local_player);
        step();
        use.bullet = sturdy - shot.hp;
        shot.destroy();

        const int kills = gun().saw_kills;
        const Handle<obj_zombie> victim = dummy(40, 3);
        set_button(MouseButton::left, true);
        EXPECT_TRUE(step_until([&] { return !victim; }, 30));
        set_button(MouseButton::left, false);
        use.kills = gun().saw_kills - kills;
        gun().clip[Weapon::chainsaw] = gun().bul[Weapon::chainsaw] = 0;
        step();
        use.noammo = gun().noammo || shows("NO AMMO");
        return use;
    };
    const Use plain = use(true);
    EXPECT_GT(plain.cut, 0);
    EXPECT_GT(plain.bullet, 0);
    EXPECT_EQ(plain.kills, 1);
    EXPECT_FALSE(plain.noammo);
    EXPECT_EQ(use(false), plain);
}

TEST_F(UpgradedSaw, IsSavedAsTheChainsaw) {
    open_at_machine();
    take_saw();
    scr_save();
    EXPECT_EQ(settings_file().whole("game", "weapon2"), 5);
}

// The upgrade is the gun's: both slots' saws have it, and so has a saw that is bought again.
TEST_F(UpgradedSaw, StaysWithTheGun) {
    open_at_machine();
    gun().slot1 = Weapon::chainsaw;
    take_saw();
    scr_change_weapon_slot1(gun());
    step();
    EXPECT_EQ(gun().sprite_index, spr_chainsaw_upgrade);
    EXPECT_EQ(gun().gun_name1, "LongerSaw");
    EXPECT_EQ(spent_at_machine(), 0);

    open_at_machine();
    take_saw();
    give_weapon(player(), {.weapon = Weapon::rifle, .magazine = 7});
    ASSERT_NE(gun().slot2.base(), Weapon::chainsaw);
    give_weapon(player(), {.weapon = Weapon::chainsaw});
    step();
    EXPECT_EQ(gun().gun_name2, "LongerSaw");
    EXPECT_EQ(spent_at_machine(), 0) << "nothing is left to upgrade";
    fire();
    EXPECT_EQ(gun().sprite_index, spr_chainsaw_upgrade);
}

TEST_F(UpgradedSaw, IsRefusedByTheMachineWhileAGrenadeIsInHand) {
    open_at_machine();
    take_saw();
    gun().arm_throw();
    ASSERT_TRUE(gun().throwing());
    EXPECT_EQ(spent_at_machine(), 0);
    EXPECT_TRUE(gun().throwing());
}

}  // namespace
}  // namespace vyx
