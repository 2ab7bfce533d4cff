#pragma once

#include "game/player/local_player.hpp"

namespace vyx {

class obj_bot;
class obj_jumper;
class obj_player;

/// The second local player, on a second pad and in the lower half of a split screen. It takes the place, the
/// clothes and the name of bot 1.
class obj_player2 final : public LocalPlayer {
public:
    obj_player2() : LocalPlayer(1) {}

private:
    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;

    void play_step();
    void fall_and_land();
    void walk_and_jump();
    void bounce_on(obj_jumper& pad);

    void touch_zombie(obj_zombie& zombie);
    void drop_guard() { being_attacked = false; }
    void meet_bot(obj_bot& bot);
    void meet_player1(obj_player& player1);
    void lie_dying();
    void draw_revive_bar() const;

    Alarm bite_guard{this, &obj_player2::drop_guard, 0};
};

/// Lets a second pad join by pressing Start. Player 1 runs it every step.
void check_player2_join();

/// Shows the other local player where this one lies, in the view being drawn.
void scr_player_help_me(LocalPlayer& downed);

}  // namespace vyx
