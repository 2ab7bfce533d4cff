#pragma once

#include "../menus/menus_fixture.hpp"
#include "game/core/awards.hpp"
#include "game/core/guard.hpp"
#include "game/core/unlocks.hpp"
#include "game/progression/grid_tab.hpp"
#include "game/progression/player_room.hpp"

namespace vyx {

class PlayerRoomTest : public MenusTest {
protected:
    /// Enters the room with that balance, and turns to a tab.
    void open(PlayerTab tab, int points = 0) {
        enter(room_player);
        award_vyx_points(points - global().vyx_points());
        turn_to(tab);
    }

    void turn_to(PlayerTab tab) {
        show_player_tab(tab);
        settle();
    }

    /// The same in gamepad mode, with the focus inside the tab.
    void open_with_pad(PlayerTab tab, int points = 0) {
        finish_startup();
        use_gamepad();
        open(tab, points);
        press_pad(PadButton::a);
    }

    void restart() {
        quit();
        finish_startup();
    }

    static GridTab& grid() {
        for (GridTab& tab : each<GridTab>()) {
            if (tab.visible) return tab;
        }
        throw PlayError("no grid is shown");
    }

    /// Puts the cursor on an icon of the shown grid, and acts on it.
    void pick(int index) {
        if (grid().cursor != index) press_at(grid().place_of(index));
        press_at(grid().place_of(index));
    }

    void buy(int index) {
        pick(index);
        answer_yes();
    }

    /// In the amount picker.
    void raise_amount(int times) {
        for (int count = 0; count < times; ++count) click(view().centre() + Vec2{55, 5});
    }

    void push_stick(PadAxis axis, double value) {
        set_pad(0, axis, value);
        settle();
    }

    void drag(Vec2 from, Vec2 by) {
        set_finger(0, from, true);
        step();
        set_finger(0, from + by, true);
        step();
        set_finger(0, from + by, false);
        settle();
    }

    void tap_at(Vec2 point) { drag(point, {}); }
    void tap_yes() { tap_at(view().centre() + Vec2{-60, 45}); }

    /// Checks the balance in all three places that hold it.
    static void expect_balance(int points) {
        EXPECT_EQ(global().vyx_points(), points);
        EXPECT_EQ(scr_ini_read_int("rank", "points"), points);
        EXPECT_EQ(scr_secure_load_profile(), values_to_guard());
    }

    /// The notice is up, and once it is dismissed the profile is as it was.
    void expect_refusal(std::string_view notice, const std::function<void()>& attempt) {
        const auto before = file(profile_file);
        attempt();
        EXPECT_TRUE(shows(notice)) << notice;
        dismiss();
        EXPECT_FALSE(global().ask_question);
        EXPECT_EQ(file(profile_file), before);
    }
};

// Places on a desktop's screen.

constexpr Vec2 skill_plus(int row) {
    return {329, 120 + 33.0 * row};
}

constexpr Vec2 track_plus(int track) {
    return {320, 92 + 33.0 * track};
}

inline constexpr Vec2 carousel_up{96, 128};
inline constexpr Vec2 carousel_icon{96, 176};
inline constexpr Vec2 carousel_down{96, 224};

inline constexpr Vec2 next_wearer{279, 91};
inline constexpr Vec2 name_field{190, 91};
inline constexpr Vec2 previous_hair{145, 128};
inline constexpr Vec2 next_hair{239, 128};
inline constexpr Vec2 next_torso{239, 175};
inline constexpr Vec2 previous_pants{145, 230};
inline constexpr Vec2 hair_tag{313, 125};
inline constexpr Vec2 torso_tag{313, 175};

}  // namespace vyx
