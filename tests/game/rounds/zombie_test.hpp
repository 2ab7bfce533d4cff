#pragma once

#include "game/player/player.hpp"
#include "game/rounds/zombie.hpp"
#include "support/game_test.hpp"

namespace vyx {

/// An arena in which zombies are placed by hand.
class ZombieTest : public GameTest {
protected:
    static constexpr double standing_y = Arena::floor_y - 32;

    static obj_player& player() { return *find<obj_player>(); }

    /// A zombie of that round, on the floor, which counts towards a big wave.
    static obj_zombie& zombie_at(double x, int round = 1) {
        global().level = round;
        global().total_zombies = 20;
        return create<obj_zombie>(x, standing_y);
    }

    /// Draws zombies until one is of that kind, plain and in ordinary clothes. The others leave no trace.
    static obj_zombie& zombie_of(ZombieKind kind, double x, int round) {
        for (;;) {
            obj_zombie& zombie = zombie_at(-1000, round);
            if (zombie.type == kind && !zombie.rare && !zombie.uniikki) {
                zombie.x = zombie.xprevious = x;
                return zombie;
            }
            zombie.visible = false;
            zombie.y = Arena::floor_y;
            zombie.x = 0;
            zombie.destroy();
        }
    }
};

}  // namespace vyx
