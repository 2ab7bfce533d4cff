/*
 * Sets up a game when its room starts, then hands frames to the HUD, ticks to the round keeper and
 * seconds to the game clock. Alarms drive everything that is slower than a frame, and each
 * repeating handler sets its own alarm again, so a handler that returns without doing so ends its
 * cycle. The fields here are shared state: the helpers hold a reference to this object and read or
 * change them directly.
 */
#include "game/rounds/level_counter.hpp"

#include "engine/engine.hpp"
#include "game/allies/bot.hpp"
#include "game/core/depths.hpp"
#include "game/core/dialog.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/core/ini_store.hpp"
#include "game/core/key_bindings.hpp"
#include "game/core/particles.hpp"
#include "game/core/pause.hpp"
#include "game/core/unlocks.hpp"
#include "game/multiplayer/session.hpp"
#include "game/player/player.hpp"
#include "game/player/use_prompt.hpp"
#include "game/rounds/game_clock.hpp"
#include "game/rounds/hud/hud.hpp"
#include "game/rounds/rewards.hpp"
#include "game/rounds/round_keeper.hpp"
#include "game/world/blocks.hpp"
#include "game/world/boss_music.hpp"
#include "game/world/door.hpp"
#include "game/world/lights.hpp"
#include "game/world/terrain.hpp"

namespace vyx {
namespace {

constexpr double tick_frames = 3;
constexpr int power_up_seconds = 10;
constexpr int damage_bonus_per_round = 5;
constexpr double adrenaline_bonus = 0.2;
constexpr int free_fridge_buys = 3;
constexpr int base_money = 50;
constexpr int first_tank_round = 10;  ///< Give or take two.

void read_options() {
    Globals& game = global();
    game.performance = scr_ini_read_int("settings", "performance", 1) == 1;
    game.bloodandgore = gore_wanted();
    game.effects = scr_ini_read_int("settings", "effects", 1) == 1;
}

// A gamepad gives 10 whatever the other settings are. Otherwise performance mode or multiplayer
// gives 8, and anything else 6.
int zombie_limit() {
    if (on_gamepad()) return 10;
    return global().performance || in_multiplayer() ? 8 : 6;
}

void reset_globals() {
    Globals& game = global();
    game.level = game.points = 0;
    // Dividing by 3.0 keeps the fraction: without cheat money, a sponsor level of 2 gives 50 + 20
    // / 3, about 56.67.
    start_purses(base_money + game.cheat_money + 10 * skill_level(Skill::sponsor) / 3.0);
    game.total_zombies = game.active_zombies = game.unactive_zombies = game.active_zombieamount = 0;
    game.active_zombielimit = zombie_limit();
    game.temp_grip = game.adrenaline = 0;
    game.giga_kills = game.crawlers = game.flame_kills = 0;
    game.doors_total_amount = 0;
    game.stick_armed.rearm();
    game.selected_button = 1;
    // Remote players count themselves in; a game without them starts with no allies left from the last.
    if (!in_multiplayer()) game.bots = 0;
}

// A snapshot of the room as it stands: what is created or removed later does not change the
// returned grid.
PathGrid survey_room() {
    PathGrid grid(room().width, room().height, cell_size);
    grid.block_all<obj_solid>();
    grid.block_all<obj_climb_solid>();
    grid.block_all<obj_door>();
    grid.block_all<obj_player_block>();
    grid.block_all<obj_find_solid>();
    return grid;
}

}  // namespace

// The helpers receive a reference to an object still under construction.
obj_level_counter::obj_level_counter()
    : keeper(std::make_unique<RoundKeeper>(*this)),
      clock(std::make_unique<GameClock>(*this)),
      display(std::make_unique<Hud>(*this)),
      paths(std::make_unique<PathGrid>()) {}

// Defined here because `unique_ptr` needs the complete helper types to delete them, and the header
// only declares them.
obj_level_counter::~obj_level_counter() = default;

void obj_level_counter::on_create() {
    depth = depths::hud;
    window().caption = "VYX-Revenax";
    create<obj_message>(position());
    overkill_fridge = owns_overkill(Overkill::war_chest) ? free_fridge_buys : 0;
    double_ammo = owns_overkill(Overkill::bigger_pockets);
    // A joiner's tanks come from the host.
    next_boss = is_joiner() ? -5 : first_tank_round + random_int(-2, 2);
    reset_door_record();
    read_key_bindings();
    // Must come before `reset_globals`, whose zombie limit depends on the performance setting read
    // here.
    read_options();
    reset_globals();
    rescale_particles();
    // In the editor's play room the blocks may not stand yet, so `finish_custom_map` does this
    // later.
    if (!in_room(room_editor_play)) populate_map();
    create<obj_dark_overlay>();
    // The first second is counted after one frame; `pass_second` then waits the full room speed
    // each time.
    second.set(1);
    ticking.set(tick_frames);
}

void obj_level_counter::read_key_bindings() {
    left_key = bound_key(Action::left);
    right_key = bound_key(Action::right);
    up_key = bound_key(Action::up);
    reload_key = bound_key(Action::reload);
    use_key = bound_key(Action::use);
    inventory_key = bound_key(Action::inventory);
    meat_key = bound_key(Action::meat);
    primary_key = bound_key(Action::primary);
    secondary_key = bound_key(Action::secondary);
    melee_key = bound_key(Action::melee);
}

// The new grid is assigned into the existing object, so references handed out by `grid` stay
// valid.
void obj_level_counter::populate_map() {
    *paths = survey_room();
    if (!in_challenge() && !in_multiplayer()) create_bots();
}

void obj_level_counter::finish_custom_map() {
    map_finishing.set(1);
}

// Only a game outside multiplayer opens the pause menu here, though a suspended device sets `ask`
// in both.
void obj_level_counter::on_step() {
    if (device().just_suspended()) ask = true;
    if (!in_multiplayer()) run_pause_menu();
    display->step();
}

/// It keeps near the corner of player 1's view, where what it creates appears.
void obj_level_counter::on_end_step() {
    constexpr Vec2 inset{16, 16};
    move_to(view().origin() + inset);
}

void obj_level_counter::on_draw() {
    display->draw();
}

void obj_level_counter::on_room_end() {
    clock->autosave();
    window().cursor = Cursor::arrow;
}

// Runs in every frame outside multiplayer. The second answer restarts the room and the third
// leaves the game; both close the dialog first.
void obj_level_counter::run_pause_menu() {
    // Another dialog or a panel holds the game already, and its "no" must not be taken for our "restart".
    if (!pause_menu_open && global().ask_question) ask = false;

    const Answer answer = ask ? scr_show_question_ext("", ask) : Answer::none;
    if (answer == Answer::second) {
        ask = false;
        close_dialog();
        restart_room();
    } else if (answer == Answer::third) {
        leave_game();
    }
    // Remembered for the next frame, where it tells our own open dialog from somebody else's.
    pause_menu_open = ask;
}

void leave_game() {
    stop_all_sounds();
    close_dialog();
    go_to_room(global().edit_mode ? room_editor : room_loading);
}

// Goes on during a pause, when it also has the clock save.
void obj_level_counter::tick() {
    if (scr_check_pause()) clock->secure_save();
    keeper->tick();
    ticking.set(scr_delta_ext(tick_frames));
}

void obj_level_counter::pass_second() {
    second.set(room().speed);
    clock->pass_second();
}

void obj_level_counter::start_power_up(PowerUp kind) {
    switch (kind) {
        case PowerUp::damage:
            powerup1 = power_up_seconds;
            global().temp_grip += damage_bonus_per_round * global().level;
            break;
        case PowerUp::adrenaline:
            powerup2 = power_up_seconds;
            global().adrenaline = adrenaline_bonus;
            break;
        case PowerUp::shield: powerup3 = power_up_seconds; break;
        case PowerUp::max_ammo:
        case PowerUp::cash:
        case PowerUp::healing: return;  // At once, and over.
    }
    display->panels.grow_icon(kind);
    // One alarm serves all three timers, so a new pickup also delays the next count of those
    // already running.
    power_up_second.set(room().speed);
}

// Seconds stop at -1, which means off. A pause holds the counts but keeps the alarm going, so they
// resume afterwards.
void obj_level_counter::count_down_power_ups() {
    if (!scr_check_pause()) {
        for (int* seconds : {&powerup1, &powerup2, &powerup3}) *seconds = std::max(*seconds - 1, -1);
        keeper->expire_power_ups();
    }
    // A timer that goes from 1 to 0 loses its bonus at once, yet gets one more count to reach -1.
    // With all three at -1 the alarm rests until `start_power_up` sets it.
    if (std::max({powerup1, powerup2, powerup3}) >= 0) power_up_second.set(room().speed);
}

// `RoundKeeper` reads this flag to start boss fights and to restock shops, so it must be set along
// with the banner.
void obj_level_counter::start_round_banner() {
    new_round = true;
    display->round_banner.start();
}

void obj_level_counter::reveal_rank_title() {
    display->rank_banner.show_title();
    flash_white = 0.4;
}

void obj_level_counter::flash_hurt(int view_index) {
    display->tints.wound(view_index);
}

void obj_level_counter::show_info(std::string_view text, int frames) {
    display->info_line.start(text, frames);
}

void obj_level_counter::show_new_gun(std::string_view name, int view_index) {
    display->new_gun_banner.start(name, view_index);
}

// Replaces any text still being typed and restarts the typing from its first letter.
void obj_level_counter::type_death_text(std::string_view text, std::string_view highlights) {
    display->death_text = DeathText(text, highlights);
    typing.set(1);
}

// A pause skips the letter but still sets the alarm, or the text would stay cut off. The alarm
// stops once the text is finished.
void obj_level_counter::type_letter() {
    if (!scr_check_pause()) display->death_text.type_letter();
    if (!display->death_text.finished()) typing.set(scaled_frames(1));
}

}  // namespace vyx
