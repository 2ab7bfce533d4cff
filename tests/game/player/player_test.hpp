/*
 * Starts an arena and drives the player with simulated keys and fingers, so that a test can then
 * look at the live objects. The play, hold and tap_view helpers run frames themselves, while touch
 * and lift only change a finger's state and leave the stepping to the test.
 */
#pragma once

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "game/core/dialog.hpp"
#include "game/player/player.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/weapons/handgun.hpp"
#include "support/game_test.hpp"

namespace vyx {

class PlayerTest : public GameTest {
protected:
    static obj_player& player() { return *find<obj_player>(); }
    static obj_handgun& gun() { return *find<obj_handgun>(); }

    /// The arena, once the camera has come to rest.
    void play(const Arena& arena = {}) {
        start_arena(arena);
        if (global().ask_question) close_dialog();
        global().level = std::max(global().level, 1);
        step(100);
    }

    void hold(char letter, int frames) {
        set_key(key_for(letter), true);
        step(frames);
        set_key(key_for(letter), false);
    }

    /// Puts a finger down at a point of the view.
    void touch(int finger, Vec2 in_view) { set_finger(finger, view().origin() + in_view, true); }
    // Releases the finger where it was last seen, so that lifting adds no movement.
    void lift(int finger) { set_finger(finger, pointer(finger).position, false); }

    void tap_view(Vec2 in_view, int finger = 0) {
        touch(finger, in_view);
        step();
        lift(finger);
        step();
    }

    void use_phone() { options.system = SystemType::android; }
};

}  // namespace vyx
