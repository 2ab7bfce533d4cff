#pragma once

#include "engine/engine.hpp"
#include "game/allies/bot.hpp"
#include "game/allies/bot_weapon.hpp"
#include "game/allies/player2.hpp"
#include "game/core/globals.hpp"
#include "game/player/player.hpp"
#include "game/rounds/zombie.hpp"
#include "game/weapons/player_gun.hpp"
#include "support/game_test.hpp"

namespace vyx {

/// The arena with company: bots, a second pad, and zombies to practise on.
class AlliesTest : public GameTest {
protected:
    static constexpr Vec2 here = Arena::player_start;
    static constexpr int pad2 = 2;

    static obj_player& player1() { return *find<obj_player>(); }
    static obj_player2& player2() { return *find<obj_player2>(); }
    static PlayerGun& gun2() { return *player2().gun(); }

    void step_seconds(double seconds) { step(round_even(seconds * room().speed)); }

    /// A zombie that stays where it is put.
    static obj_zombie& dummy(Vec2 at, double hp = 100000) {
        auto& zombie = create<obj_zombie>(at);
        zombie.move_to(at);
        zombie.hp = zombie.start_hp = hp;
        zombie.speedi = 0;
        return zombie;
    }

    /// Both players have their pistols loaded, and stand apart.
    void start_split_screen(const Arena& arena = {}) {
        use_gamepad(0);
        connect_pad(pad2);
        start_arena(arena);
        step(10);
        tap(0, PadButton::a);  // Past the picture of the pad's controls.
        step(5);
        tap(pad2, PadButton::start);
        if (!exists<obj_player2>()) throw PlayError("player 2 did not join");
        player2().x += 300;
        step_seconds(2);
    }

    static void arm_player2(WeaponCode weapon, int magazine, int reserve) {
        gun2().slot2 = weapon;
        gun2().bul[weapon] = magazine;
        gun2().clip[weapon] = reserve;
        gun2().make_ready();
        scr_change_weapon_slot2(gun2());
    }
};

}  // namespace vyx
