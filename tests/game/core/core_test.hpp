#pragma once

#include <functional>
#include <utility>

#include "game/core/dialog.hpp"
#include "support/game_test.hpp"

namespace vyx {

/// Waits for a dialog's answer as the game's own entities do.
class Asker final : public Entity {
public:
    std::function<Answer(bool& ask)> dialog;
    bool ask = true;
    Answer answer = Answer::none;
    int amount = 0;

private:
    void on_step() override {
        if (!ask) return;
        if (const Answer given = dialog(ask); given != Answer::none) {
            answer = given;
            amount = picked_amount();
            const DialogKind kind = find<obj_HUD_message>()->kind;
            ask = kind == DialogKind::question || kind == DialogKind::amount;  // These need a closing call.
        }
    }
};

/// The game with an empty main menu, in which only the core is at work.
class CoreTest : public GameTest {
protected:
    CoreTest() { replace_room(room_main_menu, "size 640 360\nplace obj_gamepad_checker 0 0\n"); }

    void restart() {
        quit();
        finish_startup();
    }

    /// Lets start-up finish, and opens a dialog.
    Asker& ask(std::function<Answer(bool&)> dialog) {
        finish_startup();
        auto& asker = create<Asker>();
        asker.dialog = std::move(dialog);
        step(2);
        return asker;
    }

    void touch(Vec2 point) {
        for (const bool down : {true, false}) {
            set_finger(0, point, down);
            step();
        }
    }

    void use_pad(int slot = 0) {
        finish_startup();
        use_gamepad(slot);
    }
};

}  // namespace vyx
