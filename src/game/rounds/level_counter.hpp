#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/input/input.hpp"
#include "engine/scene/entity.hpp"
#include "game/rounds/power_ups.hpp"

namespace vyx {

class GameClock;
class Hud;
class PathGrid;
class RoundKeeper;

inline constexpr int challenge_seconds = 240;

/// Runs a game: rounds, clocks, the pause menu and the HUD. There is one in every room that is played in.
///
/// It holds the state that the rest of the game reads, and the alarms. The work is done by its three helpers:
/// `RoundKeeper` on every tick, `GameClock` every second and `Hud` in every frame.
class obj_level_counter final : public Entity {
public:
    bool ask = false;  ///< The pause menu is wanted, or open.

    Key left_key = Key::none;
    Key right_key = Key::none;
    Key up_key = Key::none;
    Key reload_key = Key::none;
    Key use_key = Key::none;
    Key inventory_key = Key::none;
    Key meat_key = Key::none;
    Key primary_key = Key::none;
    Key secondary_key = Key::none;
    Key melee_key = Key::none;

    BulletUpgrade powerup0 = BulletUpgrade::none;  ///< The bullet upgrade in force.
    int powerup1 = -1;  ///< Seconds left of the damage power-up; -1 when it is off.
    int powerup2 = -1;  ///< Of adrenaline.
    int powerup3 = -1;  ///< Of the shield.

    bool double_ammo = false;
    int overkill_fridge = 0;            ///< Free fridge buys left.
    bool new_round = true;              ///< The round's banner is up.
    int next_boss = 0;                  ///< The round of the next tank.
    int fatsos = 0;                     ///< Fat zombies of this round alive.
    int giga_sec = 0;                   ///< Seconds left of the GGG-Gannon's kill streak.
    int stand_still = 0;                ///< Seconds since player 1 last moved.
    int time_left = challenge_seconds;  ///< Seconds left of a CHALLENGE.

    double flash_white = 0;   ///< The strength of a white flash; it fades by itself, as the next two do.
    double shot_white = 0;    ///< Of a shot's or a blast's flash.
    double revive_alpha = 0;  ///< Of the white flash of a revival.
    Colour shot_color = Colour::white;

    bool show_trophy = false;  ///< The trophy banner is crossing the view.
    bool promoted = false;     ///< The rank banner is up.
    int point_order = 0;       ///< VYX-Point popups waiting or showing.

    obj_level_counter();
    ~obj_level_counter() override;

    /// Announces the round that `level` names.
    void start_round_banner();
    /// Reddens the view of player 1 (0) or player 2 (1).
    void flash_hurt(int view_index);

    /// A short line in the middle of the view.
    void show_info(std::string_view text, int frames);

    /// The big tilted name of a new weapon, in the view of its owner.
    void show_new_gun(std::string_view name, int view_index);

    /// Types out the last words, with `highlights` in white over them. Neither needs an end mark.
    void type_death_text(std::string_view text, std::string_view highlights);

    /// In the next frame: builds the path grid again and creates the bots. For a custom map, once it stands.
    void finish_custom_map();
    /// Shows the rank's title in that many frames, with a white flash.
    void reveal_rank_title_in(double frames) { title_delay.set(frames); }
    /// Gives a timed power-up its ten seconds, and starts the countdown afresh.
    void start_power_up(PowerUp kind);

    Hud& hud() { return *display; }
    PathGrid& grid() { return *paths; }

private:
    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;
    void on_room_end() override;

    void read_key_bindings();
    void populate_map();
    void run_pause_menu();

    void count_down_power_ups();
    void reveal_rank_title();
    void pass_second();
    void type_letter();
    void tick();

    std::unique_ptr<RoundKeeper> keeper;
    std::unique_ptr<GameClock> clock;
    std::unique_ptr<Hud> display;
    std::unique_ptr<PathGrid> paths;
    bool pause_menu_open = false;

    Alarm power_up_second{this, &obj_level_counter::count_down_power_ups};
    Alarm title_delay{this, &obj_level_counter::reveal_rank_title};
    Alarm second{this, &obj_level_counter::pass_second};
    Alarm typing{this, &obj_level_counter::type_letter};
    Alarm ticking{this, &obj_level_counter::tick};
    Alarm map_finishing{this, &obj_level_counter::populate_map};
};

/// Whether the pause menu is wanted or open.
bool pause_requested();

/// Asks for the pause menu.
void request_pause();

/// Whether the players' input is theirs to play with: no dialog is open and no pause is asked for.
bool accepts_play_input();

/// Whether a multiplayer game's pause bar or chat line lies where the prompt and the counters are drawn.
bool foot_of_view_taken();

/// 2 with the prestige bonus for double ammunition, else 1.
int ammo_factor();

/// The flash of a shot or a blast.
void scr_flash(Colour colour, double strength);

/// Abandons the game for the menus, or for the editor if it was started there.
void leave_game();

/// The cells that bots can walk through. Null outside a game.
PathGrid* path_grid();

}  // namespace vyx
