/*
 * Drives a second player through a gamepad on slot 2 and checks joining, movement, weapons, money
 * and revival in split screen. Most tests call start_split_screen first, which joins player 2 and
 * moves him 300 pixels aside, then arm his gun or set health directly, press pad buttons and step
 * frames before reading the state. Times are given in frames or, through step_seconds, in seconds
 * turned into frames at the room's speed. A held trigger or stick stays as set until it is set
 * back, so tests release it where later steps need it at rest.
 */
#include <limits>

#include "allies_test.hpp"
#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "game/rounds/death_screen.hpp"
#include "game/rounds/power_ups.hpp"
#include "game/weapons/bullet.hpp"
#include "game/weapons/explosives.hpp"
#include "game/world/jump_pad.hpp"
#include "game/world/wall_buys.hpp"
#include "support/recording_session.hpp"

namespace vyx {
namespace {

class Player2 : public AlliesTest {
protected:
    static constexpr const char* marker = "place obj_bot_creator 1500 436\n";

    void hold_trigger(bool down) { set_pad(pad2, PadButton::right_shoulder, down); }
};

TEST_F(Player2, JoinsInBotOnesPlaceAndSplitsTheScreenUntilBledOut) {
    start_split_screen({.bots = 3, .more = marker});
    EXPECT_EQ(global().controller2, pad2);
    EXPECT_EQ(count_of<obj_bot>(), 2);
    // Player 2 counts as an ally, so he and the two remaining bots still make three.
    EXPECT_EQ(global().bots, 3);
    EXPECT_EQ(global().alive_bots, 3);
    EXPECT_TRUE(shows("(P2) bot1"));
    EXPECT_FALSE(global().ask_question);
    EXPECT_EQ(view(0).port, (Box{0, 0, 1280, 360}));
    EXPECT_EQ(view(1).port, (Box{0, 360, 1280, 720}));
    EXPECT_NEAR(view(1).centre().x, player2().x, 6);

    destroy_all<obj_bot>();
    set_money2(77);
    player2().hp = 0;
    // He bleeds out at about 500 frames: still there after 498, gone after 501.
    step(498);
    EXPECT_TRUE(exists<obj_player2>());
    step(3);
    EXPECT_EQ(count_of<PlayerGun>(), 1);
    EXPECT_FALSE(view(1).visible);
    EXPECT_EQ(view(0).height, 360);
    EXPECT_EQ(view(0).port, (Box{0, 0, 1280, 720}));

    tap(pad2, PadButton::start);
    // The purse outlives the player: the 77 set before he bled out is there when he joins again.
    EXPECT_EQ(player2().cash(), 77);
    tap(pad2, PadButton::start);
    step(2);
    EXPECT_TRUE(global().ask_question);
}

TEST_F(Player2, DoesNotJoinAMultiplayerGame) {
    use_gamepad(0);
    connect_pad(pad2);
    start_arena();
    // The host is made before the button is pressed, as its presence is what makes this a
    // multiplayer game.
    create<RecordingHost>();
    tap(pad2, PadButton::start);
    EXPECT_FALSE(exists<obj_player2>());
}

TEST_F(Player2, WalksJumpsAndFiresAtOnePaceAtEitherFrameRate) {
    for (const int rate : {30, 60}) {
        SCOPED_TRACE(rate);
        start_split_screen({.frames_per_second = rate});
        const Vec2 from = player2().position();
        set_pad(pad2, PadAxis::left_x, 1);
        step_seconds(1);
        // 120 pixels a second is 4 a frame at 30 frames per second and 2 at 60.
        EXPECT_EQ(player2().x - from.x, 120);
        EXPECT_EQ(player2().sprite_index, spr_player_walk);
        set_pad(pad2, PadAxis::left_x, 0);

        set_pad(pad2, PadAxis::left_y, -1);
        step_seconds(0.6);
        set_pad(pad2, PadAxis::left_y, 0);
        EXPECT_NEAR(from.y - player2().y, 67, 2);

        // Six seconds give 12 shots at one every half second, and skill 4 doubles that to 24. The
        // magazine of 100 outlasts both, so no reload breaks the count.
        for (const auto& [skill, rounds] : {std::pair{0.0, 12}, {4.0, 24}}) {
            arm_player2(Weapon::winchester, 100, 0);
            player2().skills.gun_expert = skill;
            hold_trigger(true);
            step_seconds(6);
            hold_trigger(false);
            EXPECT_NEAR(100 - gun2().bul[Weapon::winchester], rounds, 2);
        }
    }
}

TEST_F(Player2, AimsTheShortWayRoundAndTurnsWithEitherStick) {
    start_split_screen();
    // From 340 to 45 degrees the short way is 65, up through 0. The first frame covers 32.5 of it,
    // to 372.5, which is 12.5 after the wrap.
    gun2().image_angle = 340;
    set_pad(pad2, PadAxis::right_x, 0.7);
    set_pad(pad2, PadAxis::right_y, -0.7);
    step();
    EXPECT_NEAR(gun2().image_angle, 12.5, 0.1);
    step(3);
    EXPECT_NEAR(gun2().image_angle, 45, 0.1);

    set_pad(pad2, PadAxis::right_x, 0);
    set_pad(pad2, PadAxis::right_y, 0);
    set_pad(pad2, PadAxis::left_x, -1);
    step();
    EXPECT_EQ(gun2().image_angle, 180);
    EXPECT_EQ(player2().image_xscale, -1);
    EXPECT_EQ(player1().x, here.x);
}

TEST_F(Player2, EveryWeaponFiresAndReloadsToItsFullMagazine) {
    start_split_screen();
    for (const Weapon weapon : all_weapons) {
        for (const WeaponCode code : {WeaponCode{weapon}, WeaponCode{weapon, true}}) {
            if (magazine_of(code) == 0) continue;
            SCOPED_TRACE(code.number());
            // High health is meant to keep both standing whatever blast the weapon under test sets
            // off near them.
            player2().hp = player1().hp = 1000;
            // One round in the magazine and plenty in reserve, so a single shot forces a reload.
            arm_player2(code, 1, 1000);
            hold_trigger(true);
            step();
            hold_trigger(false);
            ASSERT_TRUE(step_until([&] { return gun2().bul[code] == 0; }, 5));
            // Waiting for idle as well matters for guns that load round by round, whose count is
            // above 0 before the magazine is full.
            EXPECT_TRUE(step_until([&] { return gun2().bul[code] > 0 && gun2().idle(); }, 500));
            EXPECT_EQ(gun2().bul[code], magazine_of(code));
            EXPECT_EQ(gun2().sprite_index, weapon_info(weapon).sprite);
        }
    }
}

TEST_F(Player2, BulletsHitByTheGunThatFiredThem) {
    start_split_screen();
    const auto& zombie = dummy(player2().position() + Vec2{60, 0});
    arm_player2(Weapon::deagle, 1, 0);
    tap(pad2, PadButton::right_shoulder);
    step(5);
    EXPECT_EQ(zombie.start_hp - zombie.hp, 7);
}

TEST_F(Player2, ADomBlastReachesEveryZombieAndAPadThrowsEvenTheDowned) {
    start_split_screen();
    const obj_zombie& far_off = dummy(here + Vec2{900, 0}, 1000);
    arm_player2(Weapon::dom, 1, 0);
    hold_trigger(true);
    step_seconds(3);
    EXPECT_NEAR(far_off.hp, 900, 5);  // Out of sight, the last zombie also wastes away.

    const double floor = player2().y;
    create<obj_jumper>(player2().position()).switch_on_for_bot();
    player2().hp = 0;
    EXPECT_TRUE(step_until([floor] { return player2().y < floor - 100; }, room().speed));
}

/// A swing's first contact takes 0.5 and the damage power-up's bonus, once; player 2's spares not even a
/// walking header. A shot sounds once, and shakes player 2's view alone.
TEST_F(Player2, ASwingCutsOnceAndAShotKicksItsOwnView) {
    start_split_screen();
    start_timed_power_up(PowerUp::damage);
    global().temp_grip = 2;
    obj_zombie& header = dummy(player2().position() + Vec2{20, 0});
    header.type = ZombieKind::header;
    header.sprite_index = spr_header_walk;
    tap(pad2, PadButton::b);
    // Clears the sounds gathered so far, so that the count below starts with the swing.
    sounds();
    tap(pad2, PadButton::right_shoulder);
    // The zombie stays beside the player for a whole second, so a swing that cut in each frame
    // would take more than 0.5 + 2 = 2.5.
    step(room().speed);
    EXPECT_EQ(std::ranges::count(sounds(), snd_katana_swing), 1);
    EXPECT_DOUBLE_EQ(header.start_hp - header.hp, 2.5);

    header.destroy();
    arm_player2(Weapon::awp, 5, 0);
    step();
    tap(pad2, PadButton::right_shoulder);
    EXPECT_EQ(std::ranges::count(sounds(), snd_awp_shot), 1);
    EXPECT_EQ(gun2().bul[Weapon::awp], 4);
    EXPECT_NE(player2().shake, 0);
    EXPECT_EQ(player1().shake, 0);
}

TEST_F(Player2, BuysAGunOutOfItsOwnPurse) {
    start_split_screen();
    set_money(200);
    set_money2(200);
    create<obj_pickup_uzi>(player2().position());
    step_seconds(1);
    tap(pad2, PadButton::a);
    step(5);
    EXPECT_EQ(gun2().weapon, Weapon::uzi);
    EXPECT_EQ(player1().gun()->weapon, Weapon::pistol);
    // The uzi costs 150, taken from player 2's 200 alone.
    EXPECT_EQ(global().money2(), 50);
    EXPECT_EQ(global().money(), 200);
}

TEST_F(Player2, AMeleeKillPaysOnce) {
    start_split_screen();
    arm_player2(Weapon::chainsaw, 0, 0);
    auto& zombie = dummy(player2().position() + Vec2{24, 0}, 0.6);
    const Handle<obj_zombie> victim = zombie;
    const int kills = global().kills;
    const int xp = global().rank_xp();
    const double money = global().money2();
    hold_trigger(true);
    // The zombie's health is put back after a step, so the saw could kill it again in a later
    // frame, yet the rewards checked below must come just once.
    for (int frame = 0; frame < 5 && victim; ++frame) {
        step();
        zombie.hp = 0.6;  // Keeps it under the saw.
    }
    EXPECT_EQ(global().kills, kills + 1);
    EXPECT_EQ(global().rank_xp(), xp + 3);
    EXPECT_EQ(global().money2(), money + 5);

    if (victim) victim->destroy();
    set_xp(std::numeric_limits<int>::max());  // The profile may hold any count.
    const int level = global().rank_level();
    auto& next = dummy(player2().position() + Vec2{24, 0}, 0.6);
    const Handle<obj_zombie> next_victim = next;
    for (int frame = 0; frame < 5 && next_victim; ++frame) {
        step();
        if (next_victim) next.hp = 0.6;
    }
    EXPECT_EQ(global().kills, kills + 2);
    EXPECT_GT(global().rank_xp(), 0) << "The count did not wrap round,";
    EXPECT_EQ(global().rank_level(), level + 1) << "and so it brought a promotion.";
}

/// As player 1's: from rank 10 on, an easy game earns no experience, though the kill and its cash still
/// count.
TEST_F(Player2, AMeleeKillEarnsXpAsPlayer1sDoes) {
    start_split_screen();
    arm_player2(Weapon::chainsaw, 0, 0);
    global().difficulty = Difficulty::easy;
    for (const auto& [level, gained] : {std::pair{10, 0}, {9, 3}}) {
        set_rank(level);
        const int xp = global().rank_xp();
        const int kills = global().kills;
        const double money = global().money2();
        const Handle<obj_zombie> victim = dummy(player2().position() + Vec2{24, 0}, 0.6);
        hold_trigger(true);
        EXPECT_TRUE(step_until([&] { return !victim; }, 10));
        hold_trigger(false);
        EXPECT_EQ(global().rank_xp(), xp + gained) << "at rank " << level;
        EXPECT_EQ(global().kills, kills + 1);
        EXPECT_EQ(global().money2(), money + 5);
    }
}

TEST_F(Player2, AnUpgradedSawCutsAsAPlainOne) {
    const auto cut = [this](bool upgraded) {
        // The machine stands in both runs, so the upgrade is the one difference between them.
        start_split_screen({.more = "place obj_upgrade_machine 880 424"});
        arm_player2(Weapon::chainsaw, 0, 0);
        if (upgraded) {
            set_money2(1500);
            step(8);
            tap(pad2, PadButton::a);
            step();
            EXPECT_EQ(global().money2(), 0);
        }
        const obj_zombie& zombie = dummy(player2().position() + Vec2{24, 0});
        hold_trigger(true);
        step(10);
        hold_trigger(false);
        return zombie.start_hp - zombie.hp;
    };
    const double plain = cut(false);
    // Without this, two saws that cut nothing would pass as equal.
    EXPECT_GT(plain, 0);
    EXPECT_DOUBLE_EQ(cut(true), plain);
    EXPECT_EQ(gun2().sprite_index, spr_chainsaw_upgrade);
}

TEST_F(Player2, EitherPlayersSawRunsWhileTheOtherHoldsAGun) {
    start_split_screen();
    arm_player2(Weapon::chainsaw, 0, 0);
    step(5);
    EXPECT_TRUE(sound_playing(snd_chainsaw_nogas));
    scr_change_weapon_slot1(gun2());
    step(5);
    EXPECT_FALSE(sound_playing(snd_chainsaw_nogas));
    give(Weapon::chainsaw);
    step(5);
    EXPECT_TRUE(sound_playing(snd_chainsaw_nogas));
}

TEST_F(Player2, ArmingAThrowTwiceThrowsOneGrenadeAndLeavesTheGunFit) {
    start_split_screen();
    set_pad(pad2, PadButton::left_shoulder, true);
    step(2);
    // The first throw is still held by the shoulder button when the trigger asks for another.
    tap(pad2, PadButton::left_trigger);
    step(20);
    set_pad(pad2, PadButton::left_shoulder, false);
    step(20);
    EXPECT_EQ(gun2().grenades, 1);
    EXPECT_EQ(count_of<obj_grenade>(), 1);
    EXPECT_EQ(gun2().sprite_index, spr_handgun);
    tap(pad2, PadButton::right_shoulder);
    EXPECT_EQ(gun2().bul[Weapon::pistol], 6);
}

TEST_F(Player2, TheCountOfStandingAlliesSurvivesADownedBotOneAndABlast) {
    use_gamepad(0);
    connect_pad(pad2);
    start_arena({.bots = 3, .more = marker});
    for (obj_bot& bot : each<obj_bot>()) bot.hp = bot.number == 3 ? full_hp : 0;
    tap(pad2, PadButton::start);
    // Bots 1 and 2 are down. Player 2 takes the place of bot 1 but stands, which with bot 3 makes
    // two.
    EXPECT_EQ(global().alive_bots, 2);

    tap(0, PadButton::a);
    destroy_all<obj_bot>();
    player2().hp = 1;
    explode_at(player2().position());
    step(5);
    ASSERT_TRUE(player2().down());
    // Exactly 0 shows that neither the removed bots nor the blast were counted off twice.
    EXPECT_EQ(global().alive_bots, 0);
}

TEST_F(Player2, TheSplitScreenHalvesTheTimeInWhichAnAllyBleedsOutOrIsRevived) {
    start_split_screen();
    auto& bot = create<obj_bot>(1400, here.y);
    const Handle<obj_bot> alive = bot;
    bot.hp = 0;
    step(495);
    ASSERT_TRUE(alive);
    // Setting the flags by hand starts a revival without walking player 1 over. It is done within
    // 17 frames, half of the 34 that the bots' own test allows on a single screen.
    bot.revaa = true;
    player1().reviving = true;
    step(17);
    EXPECT_EQ(bot.hp, full_hp);

    bot.hp = 0;
    step(505);
    EXPECT_FALSE(alive);

    player1().hp = 0;
    step(495);
    EXPECT_FALSE(player1().died);
    step(10);
    EXPECT_TRUE(player1().died);
}

TEST_F(Player2, IsBittenOncePerRestAndRevivedByPlayerOneOrABot) {
    start_split_screen({.frames_per_second = 60});
    auto& zombie = dummy(player2().position());
    int frames = 0;
    for (; player2().standing() && frames < patience; ++frames) {
        zombie.move_to(player2().position());
        step();
    }
    // At 60 frames per second a rest between bites lasts about 20 frames, and ten bites have nine
    // rests: 180.
    EXPECT_NEAR(frames, 9 * 20, 12);
    zombie.destroy();

    player1().move_to(player2().position());
    step(10);
    tap(0, PadButton::a);
    step(36);
    EXPECT_EQ(player2().hp, full_hp);
    EXPECT_FALSE(player1().reviving);
    EXPECT_EQ(global().alive_bots, 1);

    player1().move_to(here);
    create<obj_bot>(1400, here.y);
    player2().hp = 0;
    EXPECT_TRUE(step_until([] { return player2().standing(); }, 600));
}

TEST_F(Player2, RevivesPlayerOneAndBotsAndTheGameEndsWhenBothAreDown) {
    start_split_screen();
    auto& bot = create<obj_bot>(1400, here.y);
    // The list's type is spelled out because pointers to obj_player and obj_bot differ, and a
    // plain braced list could not deduce one.
    for (Ally* patient : std::initializer_list<Ally*>{&player1(), &bot}) {
        // The bot is put down in both rounds, or it might revive player 1 before player 2 does.
        patient->hp = bot.hp = 0;
        player2().move_to(patient->position());
        step(10);
        tap(pad2, PadButton::a);
        EXPECT_TRUE(player2().reviving);
        step(38);
        EXPECT_EQ(patient->hp, full_hp);
        EXPECT_FALSE(player2().reviving);
    }

    player1().hp = player2().hp = bot.hp = 0;
    // 100 frames is far less than the 500 or so of bleeding out, so the game ends because nobody
    // is left standing.
    EXPECT_TRUE(step_until(death_screen_up, 100));
    step(2);
    EXPECT_FALSE(exists<obj_player2>() || view(1).visible);
}

}  // namespace
}  // namespace vyx
