#pragma once

#include "game/allies/player2.hpp"
#include "game/player/player.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/weapons/player_gun.hpp"
#include "support/game_test.hpp"

namespace vyx {

/// The arena, with a player who walks up to things and pays for them.
class Shopper : public GameTest {
protected:
    static constexpr Vec2 here = Arena::player_start;
    /// A door here has player 1 within reach.
    static constexpr Vec2 doorway = here + Vec2{14, 0};

    obj_player& player() { return *find<obj_player>(); }
    PlayerGun& gun() { return *player().gun(); }

    /// A game begins with the pistol being loaded, and the view on its way to the player.
    void settle() { step(2 * room().speed); }

    /// Presses the use key, with time before it for the prompt to come up.
    void use() {
        step(8);
        tap(find<obj_level_counter>()->use_key);
    }

    /// The same with the pad of player 1 (0) or player 2 (1).
    void use_with_pad(int slot) {
        step(8);
        tap(slot, PadButton::a);
    }

    /// What a use takes from a purse that holds `money`.
    double spent_by_using(double money) {
        set_money(money);
        use();
        return money - global().money();
    }

    obj_player2& start_split_screen() {
        use_gamepad(0);
        connect_pad(1);
        start_arena();
        settle();
        tap(0, PadButton::a);  // Past the picture of the pad's controls.
        step(5);
        tap(1, PadButton::start);
        step(5);
        auto* second = find<obj_player2>();
        if (!second) throw PlayError("player 2 did not join");
        settle();
        second->move_to(here);
        return *second;
    }
};

}  // namespace vyx
