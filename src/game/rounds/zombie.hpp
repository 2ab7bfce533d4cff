#pragma once

#include "game/rounds/zombie_body.hpp"

namespace vyx {

/// What the host last told the joiners about a zombie.
struct ZombieSent {
    Side dir = Side::left;
    double y = 0;
    double hp = 0;
    bool headless = false;
    bool frozen = false;
    SpriteId sprite = SpriteId::none;
};

/// A zombie as the host, or a game without peers, simulates it. It picks its own kind when created.
class obj_zombie : public ZombieBody {
public:
    double leghp = 0;  ///< The leg hits that it can take.
    bool active = true;
    bool canattack = true;
    bool died_in_xplode = false;
    bool killed = false;  ///< A roster slot has been given the kill.
    double doctake2 = 0;  ///< What a doctor takes from player 2 at each touch.

    bool send_ghost = false;  ///< The joiners have yet to be told of it.
    double send_counter = 0;  ///< Time since they last heard of it.
    ZombieSent last_send;

    /// True for the first caller only, and for the header once in each of its lives. Whoever finds it dead
    /// asks here before paying a kill.
    bool claim_kill();

    /// Stops it after a bite, until it may bite again in that many frames.
    void rest_after_bite(double frames);

    /// A doctor has robbed someone: player 1 is safe from bites for that many frames. It does not stop.
    void rest_after_theft(double frames);

    /// A doctor slows a little with every touch of a player.
    void slow_doctor();

    /// Starts the fall that turns it into a crawler.
    void lose_legs();

    /// Has it choose its target again in the next frame.
    void retarget_soon();
    /// Has it make its relocation check in the next frame.
    void relocate_soon();
};

/// The boss. Whatever acts on zombies acts on it too.
class obj_tank final : public obj_zombie {};

/// Has every zombie measure, in the next frame, the blasts near it.
void start_blast_check();

/// Takes hit points from every zombie at once, as the D.O.M. does.
void damage_all_zombies(double damage);

}  // namespace vyx
