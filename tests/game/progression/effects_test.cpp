// From a click in the player room, through a restart, into a game.
#include "game/allies/bot.hpp"
#include "game/player/player.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/weapons/customisation.hpp"
#include "game/weapons/handgun.hpp"
#include "player_room_test.hpp"

namespace vyx {
namespace {

using enum PlayerTab;

// Makes purchases in the room's tabs and then looks at what the objects of a running game took
// over from them.
class Purchases : public PlayerRoomTest {
protected:
    // Restarts first, so that the game sees what was saved rather than what the room left in
    // memory. Objects found before this call must not be used after it.
    void play(const Arena& arena = {}) {
        restart();
        start_arena(arena);
        step(10);
    }

    static obj_player& player() { return *find<obj_player>(); }
    static obj_handgun& gun() { return *find<obj_handgun>(); }
};

TEST_F(Purchases, SkillsCount) {
    store("rank", "skillpoints", 6);
    open(skills);
    // Scrolls the list, so that the two rows used below are not the first and fifth skills. The
    // six points then go to them in turn, three each.
    press_at({208, 283});
    for (int count = 0; count < 3; ++count) {
        press_at(skill_plus(0));
        press_at(skill_plus(4));
    }
    play();
    EXPECT_EQ(player().skills.melee_fighter, 1);
    EXPECT_EQ(global().money(), 60);
}

TEST_F(Purchases, BonusesAndBothPerksCount) {
    open(overkill, 36);
    // A bonus takes 40 levels and needs at least level 41, so three of them lead from 125 to 85,
    // 45 and 5.
    set_rank(125);
    for (const int bonus : {2, 4, 5}) buy(bonus);
    turn_to(perks);
    // A bought perk goes to the first slot, so the second purchase displaces the first. Picking
    // them again afterwards spreads them over both slots.
    buy(8);
    buy(1);
    pick(1);
    pick(8);
    play();
    EXPECT_EQ(gun().grenades, 4);
    EXPECT_EQ(gun().slot1, Weapon::chainsaw);
    EXPECT_EQ(find<obj_level_counter>()->overkill_fridge, 3);
    EXPECT_TRUE(find<obj_level_counter>()->double_ammo);
}

TEST_F(Purchases, AccessoriesAreTakenAlong) {
    open(accessories, 100);
    for (const int accessory : {0, 1, 2, 10}) {
        pick(accessory);
        raise_amount(2);
        answer_yes();
    }
    play();
    EXPECT_TRUE(player().dual_wield);
    EXPECT_TRUE(player().molo);
    EXPECT_EQ(gun().meat_peace, 2);
    EXPECT_EQ(gun().slot1, Weapon::deagle);
    // Two were bought, and one of them went into the game as the weapon in slot1.
    EXPECT_EQ(stock(Item::desert_eagle), 1);
}

TEST_F(Purchases, AnUnlockedWeaponComesOutOfTheFridge) {
    // The fridge may give out another weapon, so the crossbow gets up to 60 games to appear. The
    // stock of fridgenators matches that number, enough even if every game uses one.
    constexpr int games = 60;
    open(weaponry, 14);
    buy(1);
    set_stock(Item::fridgenator, games);
    restart();
    bool won = false;
    for (int round = 0; round < games && !won; ++round) {
        start_arena();
        step(40);
        won = gun().holds(Weapon::crossbow);
    }
    EXPECT_TRUE(won);
}

TEST_F(Purchases, ACustomisedPistolReloadsFaster) {
    const auto frames_to_reload = [this] {
        play();
        // A shot has to be missing before the reload, or the count could not rise above the one
        // noted in left.
        click(player().position() + Vec2{100, 0});
        step(20);
        const int left = gun().cur_w_bul;
        tap(key_for('R'));
        const auto began = frame_number();
        EXPECT_TRUE(step_until([left] { return gun().cur_w_bul > left; }, 200));
        return frame_number() - began;
    };
    const auto plain = frames_to_reload();
    open(customisation, 2);
    press_at(track_plus(3));
    answer_yes();
    // Compares two measured times instead of fixed numbers, so a change to the basic reload time
    // does not break the test.
    EXPECT_LT(frames_to_reload(), plain);
}

TEST_F(Purchases, ClothesAreWornByThePlayerAndTheBots) {
    // The hair costs 2 and the torso 3, which uses up the 5 points. Pants need no purchase: one
    // step back gives the player teal, and two give the bots navy.
    open(clothing, 5);
    press_at(next_hair);
    press_at(hair_tag);
    answer_yes();
    press_at(previous_pants);
    press_at(next_wearer);
    press_at(next_torso);
    press_at(torso_tag);
    answer_yes();
    press_at(previous_pants);
    press_at(previous_pants);
    play({.bots = 1, .more = "place obj_bot_creator 500 448"});
    EXPECT_EQ(player().outfit.hair, 1);
    EXPECT_EQ(player().outfit.pants, Colour::teal);
    const auto* bot = find<obj_bot>();
    ASSERT_TRUE(bot);
    EXPECT_EQ(bot->outfit.torso, 1);
    EXPECT_EQ(bot->outfit.pants, Colour::navy);
}

}  // namespace
}  // namespace vyx
