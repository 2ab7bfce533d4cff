#pragma once

#include "game/player/ally.hpp"

namespace vyx {

class PlayerGun;
class obj_zombie;

/// The profile's skill levels divided by 3, as a game uses them. All are 0 in CHALLENGE.
struct Skills {
    double gun_expert = 0;
    double melee_fighter = 0;
    double medic = 0;
    double money_finder = 0;
    double lucky_bastard = 0;
    double sponsor = 0;
    double runner = 0;
    double handyman = 0;
};

/// The skills for a game that starts now.
Skills skills_for_game();

/// Someone who plays at this machine, with a view, a purse and a gun of their own: player 1 or player 2.
class LocalPlayer : public Ally {
public:
    /// 0 for player 1, 1 for player 2.
    const int view_index;

    Skills skills;
    double shake = 0;  ///< How hard the camera shakes; it rings out by itself.
    double shake_angle = 0;
    bool being_attacked = false;  ///< A bite has just landed, and holds off the next.
    bool dyingg = false;          ///< Down, with allies in the game.
    int reva_image = 0;           ///< The frame of the reviving hand.
    int arrowy = 0;               ///< The bob of the arrow that marks this player when down.
    bool arrow_rising = true;

    /// Null until the gun exists.
    PlayerGun* gun() const;

    /// `money` or `money2`.
    double& purse() const;

    /// Takes the price from the purse. False, and nothing is taken, if the purse is short.
    bool pay(double price);

    /// Turns the player and the gun's picture, without changing the aim.
    void face(Side side);

    /// Kneels to revive someone, for at most that many frames.
    void start_reviving(double frames);

    /// Reddens this player's view, as after a bite.
    void flash_hurt();

protected:
    explicit LocalPlayer(int own_view) : view_index(own_view) {}

    /// The time given to `start_reviving` is up, and the player still kneels.
    virtual void on_revive_finished() {}

    /// Contact with a zombie: if it may attack, its bite or its theft. Sets `being_attacked`, which the
    /// caller sees to clearing.
    void suffer_attack(obj_zombie& zombie);
};

/// The player whose view that is; player 1 for view 1 too while there is no player 2.
LocalPlayer* player_of_view(int view_index);

}  // namespace vyx
