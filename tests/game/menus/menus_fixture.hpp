#pragma once

#include "game/core/dialog.hpp"
#include "game/core/globals.hpp"
#include "game/core/ini_store.hpp"
#include "game/menus/menu_button.hpp"
#include "support/game_test.hpp"

namespace vyx {

class MenusTest : public GameTest {
protected:
    /// Until the room has faded in and its buttons have come to rest.
    void settle() { step(30); }

    void enter(RoomId id) {
        go_to(id);
        settle();
    }

    static obj_menu_button& button(MenuAction action) {
        for (obj_menu_button& found : each<obj_menu_button>()) {
            if (found.button == action) return found;
        }
        throw PlayError("the room has no such button");
    }

    /// Clicks or taps a button, `offset` from its middle, and waits for what follows.
    void press(MenuAction action, double offset = 0) {
        press_at(button(action).position() + Vec2{offset, 0});
    }

    void press_at(Vec2 point) {
        click(point);
        settle();
    }

    void press_pad(PadButton pad_button, int times = 1) {
        for (int count = 0; count < times; ++count) {
            tap(0, pad_button);
            settle();
        }
    }

    void answer_yes() { press_at(view().centre() + Vec2{-60, 45}); }
    void answer_no() { press_at(view().centre() + Vec2{60, 45}); }
    void dismiss() { press_at(view().centre() + Vec2{0, 65}); }

    bool reaches(RoomId id) {
        return step_until([id] { return in_room(id); }, 120);
    }
};

}  // namespace vyx
