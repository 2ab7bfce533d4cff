// The upgrade machine's chainsaw: a longer blade, and nothing else that the player or the peers see.

#include "game/multiplayer/player_records.hpp"
#include "game/player/snapshot.hpp"
#include "game/player/touch_controls.hpp"
#include "game/player/touch_layout.hpp"
#include "game/weapons/explosives.hpp"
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
    double giga;     ///< The trail of an alien bullet still in flight.
    int shrapnel;    ///< What a launcher round of his own throws out where it lands at his feet.
    double blasted;  ///< What that round takes from him.
    double raised;   ///< Where the blade points with the mouse high above it.
    auto operator<=>(const Use&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Use& use) {
        return out << fmt::format(
                   "cut {}, bullet {}, kills {}, NO AMMO {}, alien trail {}, shrapnel {}, blasted {}, aim {}",
                   use.cut, use.bullet, use.kills, use.noammo, use.giga, use.shrapnel, use.blasted,
                   use.raised);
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

        obj_bullet& alien = bullet_at(player(), Shooter::local_player, 80);
        alien.kinds.add(BulletKind::alien);
        alien.visible = true;
        step();
        const auto trails = drawn(spr_giga_bullet);
        use.giga = trails.empty() ? 0 : trails.front().style.xscale;
        destroy_all<obj_bullet>();

        set_invulnerable(false);
        const double hp = player().hp;
        explode_at(player().position()).shooter = Shooter::local_player;
        use.shrapnel = count_over<obj_bullet>(2);
        use.blasted = hp - player().hp;
        set_invulnerable(true);

        move_mouse(gun().position() + along(80, 100));
        step(3);
        const auto blades = drawn(gun().sprite_index);
        use.raised = blades.empty() ? 0 : blades.back().style.angle;
        return use;
    };
    const Use plain = use(true);
    EXPECT_GT(plain.cut, 0);
    EXPECT_GT(plain.bullet, 0);
    EXPECT_EQ(plain.kills, 1);
    EXPECT_FALSE(plain.noammo);
    EXPECT_EQ(plain.giga, 1);
    EXPECT_EQ(plain.shrapnel, 0);
    EXPECT_EQ(plain.blasted, 1);
    EXPECT_EQ(plain.raised, 55) << "too heavy to raise";
    EXPECT_EQ(use(false), plain);
}

/// How the saw comes to hand and stops on a phone, by a finger or by a pad.
struct Stop {
    bool ready_in_hand;  ///< Ready to cut as it is switched to.
    double cut_after;    ///< What a zombie loses to ten frames of it once the finger or the trigger lets go.
    bool ready_after;
    bool disarmed_by_aiming;  ///< A saw handed over ready, after a finger that only aims.
    bool shown_after_tap;     ///< Shown with its own frames again after a tap on its own slot.
    auto operator<=>(const Stop&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Stop& stop) {
        return out << fmt::format("ready in hand {}, cut after {}, ready after {}, disarmed {}, shown {}",
                                  stop.ready_in_hand, stop.cut_after, stop.ready_after,
                                  stop.disarmed_by_aiming, stop.shown_after_tap);
    }
};

// A finger on the aim stick runs the saw, and so does a pad's trigger; letting go stops it.
TEST_F(UpgradedSaw, ComesToHandAndStopsOnAPhoneAsAPlainOne) {
    options.system = SystemType::android;
    open();
    const Vec2 knob = find<obj_virtual_tatti>()->position();
    const auto touch = [this](Vec2 at) {
        set_finger(1, at, true);
        step();
        set_finger(1, at, false);
        step();
    };
    const auto stop = [&](WeaponCode saw, bool pad) {
        gun().slot2 = saw;
        scr_change_weapon_slot2(gun());
        step();
        EXPECT_EQ(gun().weapon, saw);
        Stop stop{.ready_in_hand = gun().canshoot};
        obj_zombie& zombie = dummy(40);
        const auto hold = [&](bool held) {
            if (pad) {
                set_pad(0, PadAxis::right_x, held ? 1 : 0);
                set_pad(0, PadButton::right_trigger, held);
            } else {
                set_finger(0, knob + Vec2{35, 0}, held);
            }
        };
        hold(true);
        step(10);
        EXPECT_LT(zombie.hp, sturdy) << "it cuts";
        hold(false);
        step(15);
        const double before = zombie.hp;
        step(10);
        stop.cut_after = before - zombie.hp;
        stop.ready_after = gun().canshoot;
        zombie.destroy();
        if (pad) return stop;

        // A saw handed over, as a wall hands it over, is ready and has the clean saw's frames.
        const SpriteId look = gun().sprite_index;
        EXPECT_NE(look, spr_saw) << "bloody, if plain";
        give_weapon(player(), {.weapon = Weapon::chainsaw});
        touch(knob);
        stop.disarmed_by_aiming = !gun().canshoot;
        give_weapon(player(), {.weapon = Weapon::chainsaw});
        touch(view().origin() + button_place(TouchButton::slot2));
        stop.shown_after_tap = gun().sprite_index == look;
        EXPECT_EQ(gun().weapon, saw);
        return stop;
    };
    for (const bool pad : {false, true}) {
        SCOPED_TRACE(pad ? "pad" : "finger");
        if (pad) use_gamepad();
        const Stop plain = stop(Weapon::chainsaw, pad);
        EXPECT_EQ(plain, (Stop{false, 0, pad, !pad, !pad}));
        EXPECT_EQ(stop(upgraded(Weapon::chainsaw), pad), plain);
    }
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
