/*
 * Walks through the player room from its tab bar to the rank panel, the skills and the trophies,
 * then follows the points popup into a running arena. The room's tests share one fixture under
 * several names, and the popup's tests use the plain game fixture. With a pad, the focus is either
 * on the tab bar or inside a tab, and A and B move it between them. Several tests compare the
 * profile file before and after, to show that looking around changes nothing.
 */
#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "game/progression/points_popup.hpp"
#include "game/progression/rank_panel.hpp"
#include "game/progression/tabs/skill_tree.hpp"
#include "game/rounds/level_counter.hpp"
#include "player_room_test.hpp"

namespace vyx {
namespace {

using enum PlayerTab;
using testing::IsEmpty;
using testing::IsSupersetOf;

using TabList = PlayerRoomTest;

TEST_F(TabList, OpensOnSkillsBesideTheRankPanelAndTurnsByWheelAndClick) {
    enter(room_player);
    EXPECT_TRUE(player_tab_shown(skills));
    // Reading the sounds also empties the record, so the check below hears only what the wheel
    // causes.
    sounds();
    // This notch turns towards the first tab, which is already open, so nothing may happen or be
    // heard.
    turn_wheel(1);
    settle();
    EXPECT_THAT(sounds(), IsEmpty());
    click("SKILLS");
    settle();
    EXPECT_TRUE(shows("nobody"));

    click("WEAPON#CUSTOMIZATION");
    settle();
    EXPECT_TRUE(shows("Pistol 0/5"));
    EXPECT_FALSE(player_tab_shown(skills));
    // Only two frames pass between notches, so the wheel is turned again without waiting for the
    // room to settle.
    for (int notch = 0; notch < 3; ++notch) {
        turn_wheel(1);
        step(2);
    }
    EXPECT_TRUE(player_tab_shown(skills));
    EXPECT_FALSE(shows("nobody"));
}

TEST_F(TabList, HandsThePadToEveryTabAndTakesItBack) {
    finish_startup();
    use_gamepad();
    // A skill point and 500 VYX-Points are at hand, so that a press of A that enters a tab and
    // also acts in it could really spend something. The file comparison at the end would show it.
    store("rank", "skillpoints", 1);
    open(skills, 500);
    const auto before = file(profile_file);
    for (int index = 0; index < player_tab_count; ++index) {
        ASSERT_TRUE(player_tab_shown(static_cast<PlayerTab>(index)));
        press_pad(PadButton::a);
        EXPECT_FALSE(tab_bar_has_focus());
        EXPECT_FALSE(dialog_open()) << index;
        press_pad(PadButton::b);
        ASSERT_TRUE(tab_bar_has_focus() && in_room(room_player));
        push_stick(PadAxis::left_y, 1);
        // The stick must return to the middle before it can move to the next tab, as a held stick
        // counts once.
        push_stick(PadAxis::left_y, 0);
    }
    EXPECT_EQ(file(profile_file), before);
    press_pad(PadButton::b);
    EXPECT_FALSE(in_room(room_player));
}

TEST_F(TabList, AHeldStickMovesOnceAndHoldsTheDPadBack) {
    finish_startup();
    use_gamepad();
    open(skills);
    push_stick(PadAxis::left_y, 1);
    // The stick has already moved from skills to weaponry and is still held. If this press counted
    // too, the tab after weaponry would be shown.
    press_pad(PadButton::down);
    EXPECT_TRUE(player_tab_shown(weaponry));
}

TEST_F(TabList, ATabThatIsWheeledAwayGivesThePadBack) {
    open_with_pad(customisation);
    // Goes one level deeper, from the weapons to the tracks. B would need two presses to get back
    // from there, but wheeling the tab away returns the focus at once.
    press_pad(PadButton::a);
    turn_wheel(1);
    settle();
    EXPECT_TRUE(tab_bar_has_focus());
}

TEST_F(TabList, WorksByTouchOnAPhone) {
    options.system = SystemType::android;
    store("rank", "skillpoints", 1);
    open(skills, 14);
    EXPECT_FALSE(exists<obj_rank_shower>());
    tap_at(skill_plus(2) - Vec2{64, 0});
    EXPECT_EQ(skill_level(Skill::medic), 1);

    tap_at({440, 192});
    ASSERT_TRUE(player_tab_shown(weaponry));
    // The first tap puts the cursor on the icon and the second asks to buy it.
    tap_at(grid().place_of(1));
    tap_at(grid().place_of(1));
    tap_yes();
    EXPECT_TRUE(weapon_unlocked(Weapon::crossbow));

    turn_to(workbench);
    drag({32, 176}, {0, 41});
    EXPECT_TRUE(shows("The spinner   (0)"));
    // A finger that moves 20 sideways is dragging, so it must not ask to build, while the tap that
    // follows at the recipe's place does.
    drag({20, 176}, {20, 0});
    EXPECT_FALSE(dialog_open());
    tap_at({32, 176});
    EXPECT_TRUE(shows("You don't have enough material to build The spinner!"));
}

using RankPanel = PlayerRoomTest;

TEST_F(RankPanel, ShowsTheCareer) {
    finish_startup();
    store("rank", "shots", 1000);
    store("rank", "hits", 300);
    store("content", "FF0", "101000");
    global().kills = 3;
    set_xp(1);
    // Hours, minutes and seconds are shown without leading zeros.
    global().time = {1, 5, 9};
    enter(room_rank);
    EXPECT_THAT(texts(), IsSupersetOf({"nobody", "0 / 125", "76.67", "1:5:9", "1000", "712.29 gallons."}));
}

using SkillsTab = PlayerRoomTest;

TEST_F(SkillsTab, SpendsPointsUpToEachSkillsMaximum) {
    store("rank", "skillpoints", 2);
    store("rank", "skill1", 14);
    open(skills);
    press_at(skill_plus(0));
    // The skill went from 14 to its maximum of 15 with the first press, so this one must leave the
    // second point unspent.
    press_at(skill_plus(0));
    EXPECT_THAT(texts(), IsSupersetOf({"15/15", "Skill-Points: 1"}));
    for (int count = 0; count < 4; ++count) press_at({208, 283});
    press_at({92, 250});
    EXPECT_TRUE(shows("HANDYMAN##The higher"));
    // Takes the last point, so the presses on the rows below must leave their skills at 0, even
    // after a restart.
    press_at(skill_plus(0));
    dismiss();
    press_at(skill_plus(4));
    press_at(skill_plus(3));
    restart();
    EXPECT_EQ(skill_level(Skill::handyman), 1);
    EXPECT_EQ(skill_level(Skill::money_finder) + skill_level(Skill::runner), 0);
    EXPECT_EQ(scr_ini_read_int("rank", "skillpoints"), 0);
}

TEST_F(SkillsTab, ThePadsCursorScrollsTheList) {
    store("rank", "skillpoints", 5);
    open_with_pad(skills);
    // Five steps from the first row lead past the fifth, the lowest one in view, so the list has
    // to scroll.
    press_pad(PadButton::down, 5);
    press_pad(PadButton::y);
    EXPECT_TRUE(shows("SPONSOR##"));
    // Points are left for both presses, yet the skill rises by one, since one press goes to the
    // open description.
    press_pad(PadButton::a, 2);
    EXPECT_EQ(skill_level(Skill::sponsor), 1);
}

using SkillTree = PlayerRoomTest;

TEST_F(SkillTree, UnlocksOutwardFromTheMiddleAndStoresNothing) {
    open(skills);
    // The grid helper takes the first visible grid it finds, so the room's own tabs have to go
    // before the tree is made.
    destroy_all<Tab>();
    const auto& tree = create<obj_skills_shower_new>(128, 144);
    const auto before = file(profile_file);
    pick(0);
    EXPECT_FALSE(tree.unlocked(0));
    // Cell 0, refused a moment ago, opens once the way to it has been picked.
    for (const int cell : {5, 6, 1, 0}) pick(cell);
    EXPECT_TRUE(tree.unlocked(0));
    EXPECT_FALSE(tree.unlocked(6));
    EXPECT_EQ(file(profile_file), before);
}

using TrophiesTab = PlayerRoomTest;

TEST_F(TrophiesTab, ScrollsAndDragsTheCursorAlong) {
    store("trophys", "7", 1);
    open(trophies);
    EXPECT_EQ(drawn(spr_thick).size(), 1U);
    pick(1);
    EXPECT_TRUE(shows("Help your friend in need.#(Reward: 4 VYX-Points)"));
    for (int count = 0; count < 5; ++count) press_at({208, 332});
    // The grid has five columns, so 20 starts the fifth row. The cursor is pulled to the start of
    // that row and does not stay in its old column.
    EXPECT_EQ(grid().cursor, 20);
    pick(30);
    EXPECT_TRUE(shows("SHOWDOWN"));
}

TEST_F(TrophiesTab, ThePadStopsAtTheEdges) {
    open_with_pad(trophies);
    press_pad(PadButton::left);
    press_pad(PadButton::right);
    // From 1 the cursor goes to 6, 11, 16, 21 and 26, and the two presses left over change
    // nothing.
    press_pad(PadButton::down, 7);
    EXPECT_EQ(grid().cursor, 26);
    EXPECT_EQ(grid().place_of(15).y, 162);
    push_stick(PadAxis::left_y, -1);
    // The stick is still held up, so the tilt to the side is ignored and the cursor stays on 21.
    push_stick(PadAxis::left_x, 1);
    EXPECT_EQ(grid().cursor, 21);
}

using PointsPopup = GameTest;

TEST_F(PointsPopup, LastsAsLongAtEitherFrameRateAndWaitsOutAPause) {
    store("trophys", "19", 1);  // Or the arena, which has no doors, would win it.
    // 47 frames at 30 a second and 96 at 60 are both about 1.6 seconds.
    for (const auto& [rate, frames] : {std::pair(30, 47), std::pair(60, 96)}) {
        start_arena({.frames_per_second = rate});
        award_vyx_points_with_popup(8);
        step(10);
        scr_show_message("Wait");
        step(200);
        close_dialog();
        // With the 10 frames before the pause this makes one less than the full time, so the popup
        // must still be there and vanish on the next step. The 200 frames under the message do not
        // count.
        step(frames - 11);
        EXPECT_TRUE(exists<obj_vyx_points_ingame>()) << rate;
        step();
        EXPECT_FALSE(exists<obj_vyx_points_ingame>()) << rate;
    }
}

TEST_F(PointsPopup, TheLastMadePlaysFirstOnceTheBannerIsGone) {
    start_arena();
    award_vyx_points_with_popup(77);
    step(40);
    award_trophy(Trophy::taxidermy);
    step(20);
    EXPECT_THAT(drawn(spr_vyx_points_icon), IsEmpty());
    ASSERT_TRUE(step_until([this] { return shows("16"); }, 600)) << "the older one ended meanwhile";
    // Longer than a popup lasts, so the screen is free for the next pair.
    step(50);

    award_vyx_points_with_popup(77);
    award_vyx_points_with_popup(88);
    step(20);
    EXPECT_TRUE(shows("88") && !shows("77"));
    // By now the 88 has had its time and the 77, which was made first, takes its turn.
    step(47);
    EXPECT_TRUE(shows("77") && !shows("88"));
}

TEST_F(PointsPopup, StaysInsideAHalvedView) {
    start_arena();
    award_vyx_points_with_popup(8);
    step(20);
    view().height /= 2;
    step();
    EXPECT_GT(drawn(spr_vyx_points_icon).at(0).position.y, view().y + 32);
}

}  // namespace
}  // namespace vyx
