/*
 * Buys, builds and equips things in the shop tabs of the player room, and checks prices, limits
 * and refusals. Most purchases follow one path: a first press moves the cursor, a second opens a
 * question or an amount picker, and the answer changes balance and stock. A refusal must leave the
 * profile file untouched, and a restart shows that a purchase was saved. The tests also hold
 * sticks, drag and press quickly, because one input must not be taken for two.
 */
#include "assets/sounds.hpp"
#include "game/core/rank.hpp"
#include "game/weapons/customisation.hpp"
#include "player_room_test.hpp"

namespace vyx {
namespace {

using enum PlayerTab;
using testing::Contains;
using testing::Not;

using WeaponryTab = PlayerRoomTest;

TEST_F(WeaponryTab, SellsAWeaponOnce) {
    open(weaponry, 35);
    expect_refusal("Not enought VYX-Points!", [this] { pick(2); });
    // The cursor is elsewhere, so this press only moves it. The pick below finds it in place and
    // asks with a single press.
    press_at(grid().place_of(3));
    EXPECT_FALSE(dialog_open());
    pick(3);
    EXPECT_TRUE(shows("You would have#0 VYX-Points left after purchase?"));
    answer_no();
    expect_balance(35);
    buy(3);
    EXPECT_THAT(sounds(), Contains(snd_purchase));
    EXPECT_FALSE(dialog_open());
    expect_refusal("Weapon unlocked!", [this] { pick(3); });
    restart();
    expect_balance(0);
    EXPECT_TRUE(weapon_unlocked(Weapon::ggg_gannon));
}

TEST_F(WeaponryTab, ThePressThatAnswersDoesNotAskAgain) {
    open_with_pad(weaponry, 100);
    // The first press asks and the second says yes, for 16 points. If the second also reached the
    // grid, a new dialog would be open.
    press_pad(PadButton::a, 2);
    expect_balance(84);
    EXPECT_FALSE(dialog_open());
}

using CustomisationTab = PlayerRoomTest;

TEST_F(CustomisationTab, EachLevelCostsMoreAndAResetGivesAllBack) {
    open(customisation, 72);
    const auto raise = [this](int track, int times) {
        for (int count = 0; count < times; ++count) {
            press_at(track_plus(track));
            // A press on a track that is full, or on a weapon at its limit, opens no question, so
            // there may be nothing to answer.
            if (dialog_open()) answer_yes();
        }
    };
    raise(1, 4);
    raise(2, 2);
    EXPECT_TRUE(shows("Pistol 5/5"));
    // The levels cost 2, 4, 6, 8 and 10, together 30 of the 72 points. The sixth press found the
    // weapon full at 5.
    expect_balance(42);
    grant_overkill(Overkill::gun_specialist);
    // Three more levels are possible now, for 12, 14 and 16, which is the 42 that was left. The
    // damage track stops at 5, so one of these two presses counts, and two of the three on track
    // 4.
    raise(1, 2);
    raise(4, 3);
    EXPECT_TRUE(shows("Pistol 8/8"));
    EXPECT_EQ(scr_custom_weapons(Weapon::pistol, Track::damage), 5);
    expect_balance(0);

    press_at(carousel_up);
    EXPECT_TRUE(shows("M60 0/8"));
    expect_refusal("Not enough (2) VYX-Points!", [this] { press_at(track_plus(1)); });
    press_at(carousel_down);
    click("RESET");
    settle();
    answer_yes();
    expect_balance(72);
    // Resetting removes the pistol's keys from the profile and does not just set them to 0.
    EXPECT_THAT(*file(profile_file), Not(testing::HasSubstr("0up")));
}

TEST_F(CustomisationTab, ThePadRaisesOnlyTheTracksThatAWeaponHas) {
    open_with_pad(customisation, 50);
    // Going up from the pistol wraps to the end of the list and arrives at the Lupara.
    press_pad(PadButton::up, 3);
    press_pad(PadButton::a);
    press_pad(PadButton::down, 2);
    // The Lupara does not have this track, so A must not ask anything here.
    press_pad(PadButton::a);
    EXPECT_FALSE(dialog_open());
    press_pad(PadButton::up);
    press_pad(PadButton::a);
    EXPECT_TRUE(shows("the Piercing of Lupara#for 2 VYX-Points?"));
    press_pad(PadButton::a);
    EXPECT_EQ(scr_custom_weapons(Weapon::lupara, Track::accuracy), 1);
    // Y asks for a reset and A confirms it, which returns the 2 points.
    press_pad(PadButton::y);
    press_pad(PadButton::a);
    expect_balance(50);
    press_pad(PadButton::b);
    EXPECT_FALSE(tab_bar_has_focus());
    press_pad(PadButton::b);
    EXPECT_TRUE(tab_bar_has_focus());
}

TEST_F(CustomisationTab, TheStickDoesNotChangeTheWeaponUnderAQuestion) {
    store("wpn_up", "1up1", 5);
    open_with_pad(customisation, 50);
    press_at(track_plus(1));
    // The question about the pistol is open. If the stick turned the carousel now, the answer
    // would go to the UZI, which already has 5.
    push_stick(PadAxis::left_y, 1);
    answer_yes();
    EXPECT_TRUE(shows("Pistol 1/5"));
    EXPECT_EQ(scr_custom_weapons(Weapon::uzi, Track::damage), 5);
}

TEST_F(CustomisationTab, ADragThatEndsOnAnArrowTurnsOnce) {
    open(customisation);
    // The drag ends at 131, on the arrow at 128. It has turned to the UZI already, and if the
    // release also pressed that arrow, it would turn back to the pistol.
    drag(carousel_icon, {0, -45});
    EXPECT_TRUE(shows("UZI 0/5"));
}

using WorkbenchTab = PlayerRoomTest;

TEST_F(WorkbenchTab, OnlyAQuickPressOnTheRecipeAsksToBuildIt) {
    open(workbench);
    const auto hold_on_recipe = [this](int frames) {
        move_mouse(carousel_icon);
        set_button(MouseButton::left, true);
        step(frames);
        set_button(MouseButton::left, false);
        settle();
    };
    // Five frames are too long for a press and four are short enough, so these two calls mark the
    // limit from both sides.
    hold_on_recipe(5);
    EXPECT_FALSE(global().ask_question);
    hold_on_recipe(4);
    EXPECT_TRUE(shows("You don't have enough material to build Molotov!"));
}

TEST_F(WorkbenchTab, NeedsMaterialsFirstAndThenSkill) {
    store("workbench", "material0", -3);
    store("accessories", "item2", 10);
    open(workbench);
    const auto try_to_build = [this] { press_at(carousel_icon); };
    // Both materials and skill are lacking, and the notice about materials has to come first.
    expect_refusal("You don't have enough material to build Molotov!", try_to_build);
    set_stock(Material::rag, 1);
    set_stock(Material::alcohol, 3);
    expect_refusal("You need higher HANDYMAN level to build Molotov!", try_to_build);
    set_skill_level(Skill::handyman, 1);
    try_to_build();
    answer_yes();
    EXPECT_THAT(sounds(), Contains(snd_craft));
    restart();
    // Building may take a stock past 10, the count at which the accessories tab stops selling
    // turrets.
    EXPECT_EQ(stock(Item::molotovs), 11);
    EXPECT_EQ(stock(Material::rag), 0);
    EXPECT_EQ(stock(Material::alcohol), 2);
    EXPECT_EQ(scr_ini_read_int("workbench", "material0"), 0);
}

TEST_F(WorkbenchTab, EveryRecipeFillsItsOwnStock) {
    open_with_pad(workbench);
    set_skill_level(Skill::handyman, 15);
    // 20 of each is enough for the whole round, in which the most used material needs 19.
    for (int material = 0; material < material_count; ++material) set_stock(Material{material}, 20);
    for (int recipe = 0; recipe < 10; ++recipe) {
        // The first press asks and the second agrees. A recipe that was skipped, built twice or
        // stored under another key would show in the counts below.
        press_pad(PadButton::a, 2);
        press_pad(PadButton::down);
    }
    for (const auto* key : {"item2", "item3", "item4", "item8"})
        EXPECT_EQ(scr_ini_read_int("accessories", key), 1) << key;
    // The two sections have keys of the same name, item2 and item8, which stand for separate
    // stocks.
    for (const auto* key : {"item2", "item5", "item6", "item7", "item8", "item9"})
        EXPECT_EQ(scr_ini_read_int("workbench", key), 1) << key;
    const int used[] = {19, 5, 3, 7, 12, 5};
    for (int material = 0; material < material_count; ++material)
        EXPECT_EQ(stock(Material{material}), 20 - used[material]) << material;
}

using AccessoriesTab = PlayerRoomTest;

TEST_F(AccessoriesTab, SellsUpToAFullStockOrNotAtAll) {
    store("accessories", "item4", 7);
    open(accessories, 11);
    expect_refusal("Not enought VYX-Points!", [this] {
        pick(4);
        // Five are asked for, but a stock of 7 has room for three more. They cost 12, so 11 points
        // would leave -1.
        raise_amount(5);
        EXPECT_TRUE(shows("LVL 2 Turret ( 4 VYX-P )#You would have -1 VYX-Points left after purchase."));
        answer_yes();
    });
    // Agreeing without raising the amount buys nothing and makes no sound of a purchase.
    buy(4);
    EXPECT_THAT(sounds(), Not(Contains(snd_purchase)));
    award_vyx_points(1);
    pick(4);
    raise_amount(3);
    answer_yes();
    expect_balance(0);
    EXPECT_EQ(stock(Item::plasma_turret), 10);
    expect_refusal("You can't carry any more of these", [this] { pick(4); });
}

TEST_F(AccessoriesTab, TheClickThatOpensThePickerDoesNotAnswerIt) {
    open(accessories, 5);
    pick(8);  // It lies under the picker's YES.
    EXPECT_TRUE(dialog_open());
}

TEST_F(AccessoriesTab, BCancelsThePickerAndStaysInTheTab) {
    open_with_pad(accessories, 5);
    // The amount must start from 0 again after the cancel. Two pistols then cost 4 of the 5
    // points; had the first two been kept, four would be asked for.
    for (const PadButton answer : {PadButton::b, PadButton::a}) {
        press_pad(PadButton::a);
        press_pad(PadButton::right, 2);
        press_pad(answer);
        EXPECT_FALSE(dialog_open() || tab_bar_has_focus());
    }
    EXPECT_EQ(stock(Item::dual_pistols), 2);
    expect_balance(1);
}

using PerksTab = PlayerRoomTest;

TEST_F(PerksTab, TwoSlotsTakeTurnsButAPurchaseGoesToTheFirst) {
    // The fifth digit stands for the bonus that opens the second perk slot.
    store("content", "FF0", "000010");
    store("perks", "2", 1);
    open(perks, 5);
    expect_refusal("You can't select the same perk twice!", [this] { pick(0); });
    expect_refusal("Not enought VYX-Points!", [this] { pick(1); });
    // Goes to the first slot, where the purchase of perk 3 then replaces it. The next pick has its
    // turn in the second slot, so both are in use at the end.
    pick(2);
    buy(3);
    EXPECT_FALSE(scr_use_perk(Perk::headshot));
    pick(2);
    restart();
    EXPECT_EQ(global().perk_selected, Perk::grenade_juggernaut);
    EXPECT_EQ(global().perk_selected2, Perk::headshot);
    EXPECT_TRUE(global().perk[3]);
    expect_balance(0);
}

TEST_F(PerksTab, AHeldStickDoesNotEquipAnotherThanTheOneBought) {
    open_with_pad(perks, 6);
    press_pad(PadButton::right);
    press_pad(PadButton::a);
    // The stick is held while the question is open. The perk that was asked about has to be
    // equipped, not one that the cursor could have moved to.
    push_stick(PadAxis::left_y, 1);
    press_pad(PadButton::a);
    EXPECT_EQ(global().perk_selected, Perk::more_is_better);
    EXPECT_EQ(scr_ini_read_int("rank", "selected_perk"), 1);
}

TEST_F(PerksTab, TheShopsThatActOnAReleaseWorkByTouch) {
    options.system = SystemType::android;
    // The perk costs 6, which leaves the 2 points for the pistol's first level.
    open(perks, 8);
    const Vec2 yes = view().centre() + Vec2{-60, 45};
    for (const Vec2 point : {grid().place_of(1), grid().place_of(1), yes}) tap_at(point);
    EXPECT_TRUE(scr_use_perk(Perk::more_is_better));
    turn_to(customisation);
    for (const Vec2 point : {track_plus(1) - Vec2{64, 0}, yes}) tap_at(point);
    EXPECT_TRUE(shows("Pistol 1/5"));
}

using OverkillTab = PlayerRoomTest;

TEST_F(OverkillTab, TradesFortyLevelsForGood) {
    open(overkill, 3);
    set_rank(40);
    expect_refusal("Sorry, you need to be atleast LVL41", [this] { pick(1); });
    // Level 41 is the lowest that can pay 40 levels and still leave level 1.
    set_rank(41);
    set_xp(900);
    pick(1);
    EXPECT_TRUE(shows("Are you sure? You're now LVL41.#Picking \"Happiness\" WILL reset you back to LVL1!"));
    answer_yes();
    expect_refusal("You already have this!", [this] { pick(1); });
    EXPECT_EQ(scr_ini_read_int("rank", "level"), 1);
    EXPECT_EQ(scr_ini_read_int("rank", "XP"), 2);
    restart();
    // This bonus adds 500 to the 3 points that were there.
    expect_balance(503);
    EXPECT_EQ(xp_for_next_rank(), 80);
    EXPECT_EQ(scr_ini_read_string("content", "FF0"), "010000");
}

TEST_F(OverkillTab, SacksFullNeverLowersAStock) {
    // The bonus fills stocks up to 10, but 14 is already above that and has to stay.
    store("workbench", "item9", 14);
    open_with_pad(overkill);
    set_rank(45);
    press_pad(PadButton::right, 3);
    press_pad(PadButton::a, 2);
    EXPECT_EQ(stock(Item::spinner), 14);
    EXPECT_EQ(stock(Item::dual_pistols), 10);
    EXPECT_EQ(stock(Item::health_pack), 10);
}

using TouchScreen = PlayerRoomTest;

TEST_F(TouchScreen, WorksTheAccessoriesTheBonusesAndTheTrophies) {
    options.system = SystemType::android;
    open(accessories, 2);
    const auto tap_twice = [this](Vec2 point) {
        tap_at(point);
        tap_at(point);
    };
    tap_twice(grid().place_of(6));
    // Here both taps count, as the picker adds one for each. On the grids the first tap only moves
    // the cursor.
    tap_twice(view().centre() + Vec2{55, 5});
    tap_yes();
    EXPECT_EQ(stock(Item::barricade), 2);

    set_rank(41);
    turn_to(overkill);
    tap_twice(grid().place_of(5));
    tap_yes();
    EXPECT_TRUE(owns_overkill(Overkill::bigger_pockets));

    turn_to(trophies);
    // Scrolls down until trophy 30 is in view. A single tap then shows its text, as moving the
    // cursor is enough for that.
    for (int count = 0; count < 4; ++count) tap_at({144, room().height - 28});
    tap_at(grid().place_of(30));
    EXPECT_TRUE(shows("SHOWDOWN"));
}

}  // namespace
}  // namespace vyx
