/*
 * Runs player 1 from creation through each frame: the allies are counted, the step is played or
 * held still, the camera eases after the player, and the figure is drawn. Creation resets the
 * globals of a game before it reads the profile, then sets the alarms and the collision handlers
 * that work beside the step. The alarms for statistics and goals run once a setting, so their
 * handlers set them again. Drawing is not passive, since the second pistol fires its bullet there,
 * on a frame of the gun's animation.
 */
#include "game/player/player.hpp"

#include <algorithm>

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/allies/bot.hpp"
#include "game/allies/player2.hpp"
#include "game/core/depths.hpp"
#include "game/core/dialog.hpp"
#include "game/core/globals.hpp"
#include "game/core/ini_store.hpp"
#include "game/core/pause.hpp"
#include "game/core/profile.hpp"
#include "game/core/sound.hpp"
#include "game/core/unlocks.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/multiplayer/ghost_zombie.hpp"
#include "game/multiplayer/roster.hpp"
#include "game/multiplayer/session.hpp"
#include "game/multiplayer/zombie_sync.hpp"
#include "game/player/snapshot.hpp"
#include "game/player/touch_controls.hpp"
#include "game/player/voice.hpp"
#include "game/rounds/death_screen.hpp"
#include "game/rounds/goals.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/rounds/zombie.hpp"
#include "game/weapons/bullet.hpp"
#include "game/weapons/casings.hpp"
#include "game/weapons/player_gun.hpp"
#include "game/world/blocks.hpp"
#include "game/world/door.hpp"
#include "game/world/fridge.hpp"
#include "game/world/jump_pad.hpp"
#include "game/world/wall_buys.hpp"

namespace vyx {
namespace {

constexpr double slot_spacing = 32;  // Between the starting places of a multiplayer game.
constexpr int statistics_interval = 50;
constexpr int goal_interval = 60;
constexpr double sniper_lead = 5;
constexpr double hardest_shake = 6;
constexpr double first_view_left = 180;  // The camera starts clear of the strip where zombies come in.
constexpr double snapshot_wait = 2;      // Frames before a continued game takes up where it was left.

void reset_game_globals() {
    Globals& game = global();
    game.controller2 = no_pad;
    game.sound_volyme = 1;
    game.ammo_stuff = 0;
    game.flames = 0;
    game.bloodandgore = gore_wanted();
    game.flyingheads = settings_file().whole("settings", "flyingheads", 1) == 1;
}

}  // namespace

bool gore_wanted() {
    // Both reads fall back to 1, so gore is on until one of the two places turns it off.
    return scr_ini_read_int("settings", "gore", 1) == 1 &&
           settings_file().whole("settings", "bloodandgore", 1) == 1;
}

// Creation

void obj_player::on_create() {
    take_shape(depths::player);
    reset_game_globals();
    join_peers();
    create_player_voice();
    set_cloud_status(CloudStatus::changed);
    load_profile();
    if (!in_challenge()) take_accessories();
    create_touch_controls(*this);
    view().x = std::max(view().x, first_view_left);
    // A continued game waits for its alarm before the snapshot is applied, and the running alarm
    // also keeps the gamepad help from showing on the next line.
    if (claim_snapshot()) continuing.set(snapshot_wait);
    if (on_gamepad() && !continuing.running()) show_gamepad_help();

    statistics.set(statistics_interval);
    goal_check.set(goal_interval);
    on_collision(&obj_player::bounce_on);
    on_collision<obj_solid_parent>(&obj_player::bump_into_block);
    on_collision<obj_door>(&obj_player::bump_into_door);
    on_collision(&obj_player::browse);
    on_collision(&obj_player::touch_zombie);
    on_collision(&obj_player::touch_ghost_zombie);
}

void obj_player::join_peers() {
    if (!in_multiplayer()) {
        // Outside multiplayer the number is put back to 0, so that none is carried over from an
        // earlier session.
        global().mp_id = 0;
        return;
    }
    start_zombie_sync();
    scr_create_ghost_players();
    // Spreads the players out by number: with a sign of 1 and `mp_id` 2, x drops by 64, and number
    // 0 keeps its place. `xstart` has to move along, or it would still name the shared spot.
    x -= sign(starting_side) * slot_spacing * global().mp_id;
    xstart = x;
}

void obj_player::load_profile() {
    name = global().rank_name;
    outfit = player_outfit();
    skills = skills_for_game();
    revive_used = in_challenge() || !scr_use_perk(Perk::rewind);
    start_kills = global().kills;
    daily_done = daily_mission_done();
    // Both counts are held to at least 1, because the accuracy here and in `keep_books` divides by
    // one or the other.
    shots = std::max(scr_ini_read_int("rank", "shots", 1), 1);
    hits = std::max(scr_ini_read_int("rank", "hits", 1), 1);
    global().accuracy_ = std::clamp(100.0 * hits / shots, 1.0, 100.0);
}

void obj_player::take_accessories() {
    // These two only look at the stock. Their charges are taken in `use_accessory_charges`, once
    // level 2 is reached, whereas the fridge is used up at once.
    dual_wield = stock(Item::dual_pistols) > 0;
    molo = stock(Item::molotovs) != 0;
    if (use_stock(Item::fridgenator)) open_accessory_fridge(position());
}

void obj_player::restore_snapshot() {
    apply_snapshot(*this);
}

// A step

/// Every machine counts the allies standing afresh before anything of the step reads them.
void obj_player::on_begin_step() {
    count_standing_allies();
}

void obj_player::on_step() {
    // The order matters. The books, the reload key and immortality are seen to even in a paused
    // step, and the free revive comes after `play_step`, which may have found the player dead.
    // `mp_dir` is read off after `keep_in_bounds`, so it reflects the corrected position.
    keep_books();
    read_reload_key();
    check_player2_join();
    sense_ground();
    if (immortal) stay_immortal();
    if (scr_check_pause()) {
        hold_still();
    } else {
        play_step();
    }
    use_free_revive();

    auto* counter = find<obj_level_counter>();
    if (counter && sprite_index != spr_player_stand) counter->stand_still = 0;
    keep_in_bounds();
    mp_dir = side_of(x - xprevious);
    bob();
    if (hp < 0 || death_screen_up()) hp = 0;
    if (ask) ask_to_submit_score();
}

void obj_player::play_step() {
    pause_on_start(player1_pad());
    fall();
    if (down() && revaa) image_speed = 0;
    if (accepts_play_input()) {
        scr_player_moving();
    } else {
        image_index = 0;
    }
    die_if_alone();
    call_for_help();
    unstick_from_walls();
    if (global().platform == Platform::desktop) scr_cheats();
    cancel_abandoned_revive();
    // Comes last so that the jump picture wins over whatever walking or standing chose earlier in
    // the step.
    if (in_air) sprite_index = spr_player_jump;
}

void obj_player::keep_books() {
    Globals& game = global();
    game.bots = std::min(game.bots, max_bots);
    if (is_host()) roster()[host_slot].money = round_even(cash());
    // Full marks up to one shot a hit, then 10 points less for each further shot a hit: 30 shots
    // with 20 hits give 100 - (15 - 10) = 95, and 11 shots a hit give 0. This replaces the figure
    // from `load_profile`.
    game.accuracy_ = std::max(100 - (10.0 * shots / hits - 10), 0.0);
    // The exchange stands last in the chain, so `item_check` turns true only when the other
    // conditions hold, and the alarm is set once a game.
    if (game.level >= 2 && !in_challenge() && !std::exchange(item_check, true)) charging.set(1);
}

void obj_player::check_goals() {
    // Leaving before the alarm is set again ends these checks for a game on easy.
    if (on_easy()) return;
    scr_player_trophys();
    if (!daily_done) scr_daily_ingame();
    goal_check.set(goal_interval);
}

void obj_player::store_statistics() {
    scr_ini_write_real("rank", "shots", shots);
    scr_ini_write_real("rank", "hits", hits);
    statistics.set(statistics_interval);
}

void obj_player::use_accessory_charges() {
    // While a desert eagle is in stock, the dual pistols keep their charge.
    if (stock(Item::desert_eagle) == 0) use_stock(Item::dual_pistols);
    use_stock(Item::molotovs);
}

// The camera

void obj_player::on_end_step() {
    // A hidden player with no remote player in the room leaves the camera where it is.
    if (!visible && !exists<obj_ghost_player>()) return;
    ring_out_shake(hardest_shake);
    if (!global().shake_enabled) shake = 0;
    if (in_debug && key_held(Key::space)) return;

    const bool sniping = gun() && gun()->weapon.base() == Weapon::awp;
    const Vec2 lead = sniping ? along(gun()->image_angle, sniper_lead) : Vec2{};
    // The shake moves the view sideways only. The sniper's lead is halved vertically: 5 units when
    // aiming level, 2.5 when aiming straight up.
    ease_view({shake + lead.x, lead.y / 2});
}

// Drawing

void obj_player::on_draw() {
    run_second_pistol();
    show_pose(global().effects || reviving, reva_image);
    if (down()) lie_dying();
    draw_player_tag();
}

void obj_player::run_second_pistol() {
    const PlayerGun* first = gun();
    if (!dual_wield || down() || reviving || !first) return;
    if (first->weapon.base() != Weapon::pistol || first->usedslot != Slot::first || first->throwing()) return;

    const Figure look = figure();
    // An early frame of the gun's animation arms the second pistol. The exchange below disarms it
    // as it fires, so that several draws whose frame rounds to 1 still give one bullet.
    if (look.gun.frame < second_pistol_lag) dual_canshoot = true;
    const bool hammer_falls =
        look.gun.sprite == spr_handgun && round_even(second_pistol_frame(look.gun)) == 1;
    if (hammer_falls && std::exchange(dual_canshoot, false)) {
        const Shot shot = shot_of(Weapon::pistol);
        scr_gunsound(shot.sound);
        eject_casing(position(), shot.casing);
        image_speed = shot.speed;  // The player's own animation, not the gun's.
        create<obj_bullet>(position()).shooter = Shooter::local_player;
    }
    draw_second_pistol(look);
}

bool in_debug_mode() {
    const auto* player = find<obj_player>();
    return player && player->in_debug;
}

void shake_view(double amount) {
    if (auto* player = find<obj_player>()) player->shake = amount;
}

}  // namespace vyx
