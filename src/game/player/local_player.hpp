#pragma once

#include "game/player/ally.hpp"

namespace vyx {

namespace wire {
struct PlayerStatus;
}

class PlayerGun;
class obj_player;
class obj_weapon_parent;
class obj_zombie;

/// A camera keeps this far from the room's edges, where zombies come in.
inline constexpr double view_edge_strip = 170;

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

/// Units a frame at 30 a second, for a player with this runner skill, whether here or across the network.
double walking_speed_for(double runner);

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
    double cash() const;

    /// Adds to the purse.
    void earn(double amount);

    /// Takes the price from the purse. False, and nothing is taken, if the purse is short.
    bool pay(double price);

    /// Turns the player and the gun's picture, without changing the aim.
    void face(Side side);

    /// Kneels to revive someone, for at most that many frames.
    void start_reviving(double frames);

    /// Contact with an ally at this machine: offers the revive if the ally is down, kneels if it is taken,
    /// and rises when that ally is up again. True in the frame of the rising.
    bool attend_to(Ally& ally);

    /// Reddens this player's view, as after a bite.
    void flash_hurt();

    /// Offers this player the revive of an ally who is down, unless the player is down or busy too. True when
    /// the player takes it; the caller then starts the revive.
    bool chooses_to_revive(const Ally& ally) const;

protected:
    /// Sets the purse outright: a continued game's cash, debug mode's, or what a status can carry.
    void set_cash(double amount);
    friend void apply_snapshot(obj_player& player);
    friend wire::PlayerStatus own_status_record(obj_player& player);

    /// The speed with which a jump starts, upward.
    static constexpr double jump_speed = 8;

    /// How hard a bite shakes the view.
    static constexpr double bite_shake = 5;

    explicit LocalPlayer(int own_view);

    /// Whether the player may walk and jump.
    bool free_to_move() const;

    /// Units a frame at 30 a second, with the runner's skill. Also how far ahead to look for a wall.
    double walking_speed() const;

    /// The length of this frame's step, which firing shortens.
    double stride() const;

    /// Where the left stick of a pad walks, and whether it jumps.
    static Side stick_side(int pad);
    static bool stick_jumps(int pad);

    /// Asks for the pause menu when Start goes down on that pad.
    static void pause_on_start(int pad);

    /// Stays where it stood when the frame began, for as long as a dialog is open.
    void hold_still();

    /// `get_up`, and no longer `dyingg`.
    void recover();

    /// Cuts `shake` down to the limit, then flips and weakens it.
    void ring_out_shake(double limit);

    /// Eases the player's view toward the player, within the room and off its edge strips; then moves it
    /// by `nudge`.
    void ease_view(Vec2 nudge) const;

    /// "(P1) " or "(P2) " and the name, in the other player's view only.
    void draw_player_tag() const;

    /// Contact with a wall buy.
    void browse(obj_weapon_parent& wall_buy);

    /// The time given to `start_reviving` is up, and the player still kneels.
    virtual void on_revive_finished() {}

    /// Contact with a zombie: if it may attack, its bite or its theft. True if it has set
    /// `being_attacked`, which the caller sees to clearing.
    bool suffer_attack(obj_zombie& zombie);

    /// A hit point, with the cry and the red flash.
    void take_bite();

    /// A doctor takes that much from the purse, or what is left in it.
    void lose_money(double amount);

    /// The flying bank note and the chink of a doctor's theft.
    static void show_theft(Vec2 at);

private:
    double& purse() const;
    void suffer_bite(obj_zombie& zombie);
    void suffer_theft(obj_zombie& doctor);
    void finish_reviving();

    Handle<Ally> patient;  ///< Whom `attend_to` last began to revive.

    Alarm kneeling{this, &LocalPlayer::finish_reviving, 4};
};

/// The player whose view that is; player 1 for view 1 too while there is no player 2.
LocalPlayer* player_of_view(int view_index);

}  // namespace vyx
