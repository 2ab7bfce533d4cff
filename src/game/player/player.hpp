#pragma once

#include <optional>

#include "game/player/local_player.hpp"

namespace vyx {

class obj_ghost_zombie;
class obj_jumper;

/// Player 1. There is one in every room that is played in, and it lasts as long as the room.
class obj_player final : public LocalPlayer {
public:
    static constexpr bool steps_early = true;

    obj_player() : LocalPlayer(0) {}

    bool died = false;         ///< The game is over for this player.
    bool in_elevator = false;  ///< Safe from zombies until the doors open again.
    bool green_key = false;    ///< Held for all players.
    bool dual_wield = false;
    bool molo = false;  ///< Grenades are molotovs.
    bool immortal = false;
    bool in_debug = false;
    double power_shield = 0;   ///< The radius of the shield bubble.
    Side mp_dir = Side::none;  ///< The way it moved in this step.

    int shots = 1;  ///< In all games.
    int hits = 1;
    int headshots = 0;    ///< In this game.
    int start_kills = 0;  ///< The lifetime kills when this game began.
    bool daily_done = true;

    /// Stands up again in that many frames, if the remote player in slot `reviver` is alive by then.
    void revive_from_afar(int reviver, double frames);

    /// Ends the game for this player, unless the free revive is still to come.
    void scr_die();

private:
    // player.cpp: creation, the order of a step, the camera and the drawing.
    void on_create() override;
    void on_begin_step() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;
    void join_peers();
    void load_profile();
    void take_accessories();
    void restore_snapshot();
    void keep_books();
    void play_step();
    void check_goals();
    void store_statistics();
    void use_accessory_charges();
    void run_second_pistol();

    // player_movement.cpp
    void on_outside_room() override;
    void scr_player_moving();
    void walk_and_jump();
    void step_toward(Side side);
    void unstick_from_walls();
    /// A move that no wall can take back.
    void teleport(Vec2 place);
    void bounce_on(obj_jumper& pad);
    void bump_into_block();
    /// Being stopped is all that a closed door does.
    void bump_into_door() {}

    // player_life.cpp
    void on_revive_finished() override;
    bool within_reach_of(const Entity& zombie) const;
    void touch_zombie(obj_zombie& zombie);
    void touch_ghost_zombie(obj_ghost_zombie& zombie);
    void die_if_alone();
    void call_for_help();
    void cancel_abandoned_revive();
    void use_free_revive();
    void lie_dying();
    void finish_bleeding_out();
    void revive_soon();
    void revive();
    void rise();
    void spectate();
    void respawn();
    void end_game();
    void ask_to_submit_score();
    void submit_score();

    // player_keys.cpp
    void on_input() override;
    void read_reload_key();
    void scr_cheats();
    void toggle_debug_mode();
    void stay_immortal();

    bool revive_used = true;            ///< The perk's free revive is spent, or was never there.
    int dying_timer = 0;                ///< Steps spent down while no ally stands.
    int round_died = 0;                 ///< The round in which it bled out while others played on.
    std::optional<int> who_revived_mp;  ///< The roster slot of the remote player whose revive is under way.
    bool item_check = false;            ///< This game's accessory charges have been taken.
    bool dual_canshoot = true;          ///< The second pistol has yet to answer the first one's shot.
    bool ask = false;                   ///< The question about submitting the score is open.

    Alarm revival{this, &obj_player::revive, 0};
    Alarm spectating{this, &obj_player::spectate, 1};
    Alarm game_over{this, &obj_player::end_game, 2};
    Alarm statistics{this, &obj_player::store_statistics, 3};
    Alarm footstep{this};
    Alarm goal_check{this, &obj_player::check_goals};
    Alarm charging{this, &obj_player::use_accessory_charges};
    Alarm continuing{this, &obj_player::restore_snapshot};
    Alarm submitting{this, &obj_player::submit_score};
};

/// Whether both the gore option and its switch in `settings.ini` are on.
bool gore_wanted();

/// Whether player 1 has the debug mode on.
bool in_debug_mode();

/// Shakes player 1's view, if there is a player 1.
void shake_view(double amount);

}  // namespace vyx
