/*
 * Turns the ring of six maps, and buys and starts maps from it, by mouse, swipe, pad and finger.
 * The first suite enters the room before each test; the other two do it themselves, because the
 * game mode or the system must be set beforehand. The tests then read the picture on show, the
 * points left and the room that the fade leads to.
 */
#include "assets/sprites.hpp"
#include "game/core/awards.hpp"
#include "game/menus/fades.hpp"
#include "game/menus/select_map.hpp"
#include "game/online/highscores.hpp"
#include "menus_fixture.hpp"

namespace vyx {
namespace {

class Carousel : public MenusTest {
protected:
    static constexpr Vec2 middle{320, 180};

    void SetUp() override { enter(room_select_map); }

    // Needs the map choice to be the current room, since the result of the search is used
    // unchecked.
    static obj_select_map& carousel() { return *find<obj_select_map>(); }
    // The arrows lie 160 to either side of the picture: 1 clicks at x 480 and goes on, -1 clicks
    // at x 160 and goes back.
    void turn(int direction) { press_at(middle + Vec2{160.0 * direction, 0}); }

    // Presses in the middle, moves evenly and lets go at the end. A distance of 160 over 16 frames
    // is 10 a frame. It divides by the frames, so they must be at least 1; a distance of 0 is a
    // long press on one point.
    void drag_by(double distance, int frames) {
        move_mouse(middle);
        set_button(MouseButton::left, true);
        for (int frame = 0; frame <= frames; ++frame) {
            move_mouse(middle + Vec2{distance * frame / frames, 0});
            step();
        }
        set_button(MouseButton::left, false);
        settle();
    }

    // Writes the name straight into the carousel, so that names no list of maps would offer can be
    // tried as well.
    void pick_custom_map(std::string_view name) {
        carousel().show_custom_maps({spr_no_image_level});
        carousel().mapname = name;
        press_at(middle);
    }
};

TEST_F(Carousel, WrapsAndStandsStillOnceAMapIsPicked) {
    turn(-1);
    EXPECT_TRUE(shows("HOMERUN"));
    turn(1);
    // A bare click, without the wait of press_at, so that the next turn comes while the picked map
    // is still fading in.
    click(middle);
    turn(1);
    EXPECT_TRUE(shows("ABANDONED HOSPITAL"));
    EXPECT_TRUE(reaches(map_test));
}

TEST_F(Carousel, ASwipeTurnsItAndPicksNothing) {
    // With every map unlocked, a swipe taken for a pick would start a map instead of asking for
    // points.
    global().content_m.fill(true);
    // Dragging right goes back: from 0 past the start to 5 and on to 4. The short, fast drag left
    // then goes one forward, to 5.
    drag_by(160, 16);
    EXPECT_EQ(carousel().current(), 4);
    drag_by(-75, 1);
    EXPECT_EQ(carousel().current(), 5);
    drag_by(60, 2);
    drag_by(0, 6);
    EXPECT_FALSE(reaches(map_homerun));
}

TEST_F(Carousel, SellsOneMapAfterAnother) {
    // Each map costs 10, so 29 points pay for two, leaving 19 and then 9, and the third is
    // refused. Saying no first must leave the map locked.
    award_vyx_points(29 - global().vyx_points());
    for (const int left : {19, 9}) {
        turn(1);
        press_at(middle);
        answer_no();
        EXPECT_TRUE(shows("UNLOCK"));
        press_at(middle);
        EXPECT_TRUE(shows(fmt::format("You would have {}  VYX-Points", left)));
        answer_yes();
        EXPECT_FALSE(shows("UNLOCK"));
    }
    turn(1);
    press_at(middle);
    EXPECT_TRUE(shows("Not enought (10) VYX-Points!"));

    // The new run has to read the unlocked maps and the points back from the store.
    quit();
    finish_startup();
    EXPECT_THAT(global().content_m, testing::ElementsAre(true, true, true, false, false, false));
    EXPECT_EQ(global().vyx_points(), 9);
}

TEST_F(Carousel, StartsACustomMapOnlyOnceItIsCopied) {
    // This file exists, so the second name is refused for leading out of the levels folder, not
    // for want of a file.
    ASSERT_TRUE(files().save("outside.rtpzmap", "secret"));
    ASSERT_TRUE(files().save("levels/cellar.rtpzmap", "cellar"));
    for (const std::string_view name : {"missing", "../outside"}) {
        pick_custom_map(name);
        dismiss();
        EXPECT_FALSE(reaches(room_editor_play)) << name;
        EXPECT_FALSE(file("temp_map.zmap")) << name;
    }
    pick_custom_map("cellar");
    EXPECT_EQ(file("temp_map.zmap"), "cellar");
    EXPECT_EQ(find<obj_select_map_darknes>()->map, room_editor_play);
}

using ChallengeCarousel = MenusTest;

TEST_F(ChallengeCarousel, TheTableOfTheMapOnShowPushesTheCarouselAside) {
    use_gamepad();
    global().gamemode = GameMode::challenge;
    enter(room_select_map);
    global().content_m.fill(true);
    press_pad(PadButton::left, 2);
    ASSERT_TRUE(shows("AREA 73"));

    press_pad(PadButton::y);  // Offline, the table says so itself.
    ASSERT_TRUE(exists<obj_highscores>());
    // The tables count from 1: two steps left of map 0 is map 4, whose table is hs_map5.
    EXPECT_EQ(find<obj_highscores>()->high_level, "hs_map5");
    step(10);
    EXPECT_LE(find<obj_select_map>()->y, -88);
    for (const obj_button_next& arrow : each<obj_button_next>()) EXPECT_EQ(arrow.image_alpha, 0);
    // With the table open, this press must not pick the map behind it; 60 frames give a fade time
    // to begin.
    tap(0, PadButton::a);
    step(60);
    EXPECT_FALSE(find<obj_select_map_darknes>()->alphing);

    tap(0, PadButton::b);  // Closes the table, and leaves the carousel be.
    settle();
    settle();
    EXPECT_FALSE(exists<obj_highscores>());
    EXPECT_TRUE(in_room(room_select_map));
    EXPECT_EQ(find<obj_select_map>()->y, room().height / 2);
}

using TouchCarousel = MenusTest;

TEST_F(TouchCarousel, FingersUnlockAndStartAMap) {
    options.system = SystemType::android;
    enter(room_select_map);
    award_vyx_points(10 - global().vyx_points());
    // The right arrow, the picture, yes, and the picture again.
    for (const Vec2 offset : {Vec2{160, 0}, Vec2{}, Vec2{-60, 45}, Vec2{}}) {
        // A tap is a finger down and then up, with two frames for each to be noticed. The third
        // tap spends all 10 points, and only the fourth starts the map.
        for (const bool down : {true, false}) {
            set_finger(0, view().centre() + offset, down);
            step(2);
        }
        settle();
    }
    EXPECT_TRUE(reaches(map_city));
    EXPECT_EQ(global().vyx_points(), 0);
}

}  // namespace
}  // namespace vyx
