#pragma once

#include <string_view>
#include <vector>

#include "game/allies/detour.hpp"
#include "game/player/ally.hpp"

namespace vyx {

class LocalPlayer;
class obj_bot_weapon;
class obj_fridge;
class obj_jumper;
class obj_player;
class obj_zombie;

/// Marks where the bots start.
class obj_bot_creator final : public Entity {};

/// A companion that the computer plays: it follows player 1, keeps the nearest zombie at a distance that
/// suits it, and comes to revive a player who is down.
class obj_bot final : public Ally {
public:
    int number = 1;                  ///< 1 to 3: whose clothes and name it has.
    bool search_for_player = false;  ///< Walks the path grid to a player, for the rest of the game.
    Side dir = Side::none;           ///< The way it walks.
    Side look_dir = Side::right;     ///< The way it faces.

    obj_bot_weapon& gun() const;

    /// Takes the clothes and the name of bot 1, 2 or 3.
    void dress_as(int bot_number);

    /// Stops and kneels by an ally who is down, for this frame.
    void tend(Ally& patient);

    /// In a full team of three, heads for a bot that is down.
    void scr_save_bots();

private:
    static constexpr double full_jump = 8.5;
    static constexpr Vec2 to_knees{0, 16};  ///< From its position into the cell in which its feet are.

    // bot.cpp: creation, the order of a step, and the drawing.
    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;
    void on_outside_room() override;
    void play_step();
    void choose_sprite();
    void pull_view() const;
    void draw_debug_overlay() const;

    // bot_mind.cpp: what it sees and wants.
    void scr_check_enemy();
    void choose_enemy();
    bool can_see(const Entity& other) const;
    void keep_distance(double gap);
    void scr_goto_target();
    void think();
    void follow_or_wander();
    void look_for_better_gun();
    void try_fridge(obj_fridge& fridge);

    // bot_movement.cpp
    void find_own_way();
    void hop_up_steps();
    void shake_off_rut();
    void jump_gaps();
    void scr_bot_movement();
    void limit_reversal();
    void step_off_ledge();
    void walk();
    void start_jump();
    void allow_jump();
    void back_off_walls();
    bool rides_free() const;
    void use_pad(obj_jumper& pad);
    void bump() { set_vspeed(0); }
    double stride() const;

    // bot_search.cpp: the way to a player.
    LocalPlayer* one_to_help() const;
    bool scr_define_path();
    Vec2 path_point(int index) const;
    void read_path();
    bool take_detour();
    void steer_along_path();
    void steer_in_shaft();
    void approach_directly();
    bool has_clear_walk_to(const Entity& other) const;
    bool path_leads_down() const;

    // bot_life.cpp: bites and revives.
    void suffer_bite(obj_zombie& zombie);
    void scr_bot_dying() { dir = Side::none; }
    void scr_revive_player();
    void meet_bot(obj_bot& other);
    void meet_player1(obj_player& player);
    void lie_dying();
    void advance_revive();

    Handle<Entity> enemy;   ///< The nearest zombie. Player 1 stands for none.
    Handle<Entity> target;  ///< What it walks toward: its enemy or player 1.
    bool see_enemy = false;
    double update_enemy = 0;  ///< Steps until it picks its enemy anew.
    double d_to_player = 0;   ///< The gap to player 1 when it last did.
    double d_s_enemy = 0;     ///< How far it sees.
    double d_f_enemy = 0;     ///< It does not follow an enemy further off than this.
    double d_r_enemy = 0;     ///< It retreats from one nearer than this.
    int change_dir = 15;      ///< Thinks until it wanders another way.

    Side last_dir = Side::none;
    Side blocked_side = Side::none;  ///< The way in which its last step was refused.
    int stuck_timer = 0;             ///< Steps until a long walk may turn at random.
    bool jump = false;               ///< It wants to jump, and will once it may.
    bool canjump = true;
    double jump_speed = full_jump;

    std::vector<Vec2> mypath;
    int path_pos = 1;  ///< The point that it is making for; 0 is where it stood.
    Vec2 path_now;     ///< That point, and the one after it.
    Vec2 path_next;
    Detour detour;
    bool on_detour = false;
    std::string_view act = "none";  ///< The last steering rule of this step, for the debug overlay.

    Alarm shopping{this, &obj_bot::look_for_better_gun};
    Alarm bite_guard{this};
    Alarm fridge_rest{this};
    Alarm jump_rest{this, &obj_bot::allow_jump};
    Alarm reversal_rest{this};
    Alarm thinking{this, &obj_bot::think};
};

/// Creates the chosen number of bots at each marker, and removes the marker.
void create_bots();

/// Sends every standing bot to the help of a downed player.
void call_bots_for_help();

/// Sets `alive_bots` to the allies that stand: bots, player 2 and remote players. Player 1 calls it at the
/// start of every step, and each ally when it comes, goes down, gets up or goes.
void count_standing_allies();

/// The marker that leads to a downed bot, for the view being drawn.
void scr_draw_help_me_arrow(const obj_bot& bot);

/// The pointer to a bot that is coming to help from out of sight.
void scr_draw_help_u_arrow(const obj_bot& bot);

}  // namespace vyx
