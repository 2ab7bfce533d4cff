#pragma once

#include "game/player/ally.hpp"

namespace vyx {

class obj_ghost_zombie;
class obj_jumper;
class obj_player;
class obj_zombie;

/// A remote player, as the last packets describe it. Between them it walks, falls and aims by itself.
class obj_ghost_player final : public Ally {
public:
    int my_id = 0;  ///< Its roster slot.
    double running_skill = 0;
    bool dual_guns = false;
    bool talking = false;  ///< Its player is in a dialog, or typing.

    Side dir = Side::none;  ///< The way that it walks.
    SpriteId gun_sprite = SpriteId::none;
    double gun_angle = 0;
    double gun_image_speed = 0;

    void take_position(Vec2 place, Side walking, double vertical_speed);
    void take_gun(SpriteId sprite, double angle, double animation_speed);

    /// Its player has begun to revive someone.
    void kneel();

    /// A chainsaw, or a katana that has struck something on its player's screen.
    bool holds_cutting_weapon() const;

    GunPose gun_pose() const override;
    /// Its player is still in the game; false while it goes.
    bool stays() const { return active; }

private:
    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    void on_draw() override;

    void fall_or_stand();
    void walk();
    void catch_up();
    void leave_wall();
    void turn_gun();
    void animate_legs();
    void animate_gun();
    bool gun_in_action() const;
    void swing();
    void lie_dying();

    /// On its feet, with its gun.
    void scr_ghost_draw() const;
    void draw_talking_bubble();

    void follow_roster();
    void vanish() { destroy(); }
    void stand_up() { reviving = false; }
    void bounce_on(obj_jumper& pad);
    void meet_zombie(obj_zombie& zombie);
    void meet_ghost_zombie(obj_ghost_zombie& zombie);
    void meet_player(obj_player& player);

    bool active = true;  ///< Its player is still in the game.
    double xx = 0;       ///< Where its player last said that they were.
    double new_gun_angle = 0;
    double gun_image = 0;
    bool melee_canhit = true;  ///< This pass of the gun's animation has yet to cut.
    double talking_scale = 1;

    Alarm roster_check{this, &obj_ghost_player::follow_roster};
    Alarm kneeling{this, &obj_ghost_player::stand_up};
    Alarm leaving{this, &obj_ghost_player::vanish};
};

/// The ghost of that roster slot, or null.
obj_ghost_player* ghost_player(int slot);

/// Creates a ghost for each other player who has none yet. A player is counted in `bots` when his first ghost
/// of the game comes, and stays counted when it goes.
void scr_create_ghost_players();

/// A new game, with no allies counted yet.
void forget_allies();

/// Its name tag and the arrows that lead to it. The HUD calls it for each one that is visible.
void scr_ghost_draw_arrows(const obj_ghost_player& ghost);

}  // namespace vyx
