/*
 * Takes the player from a zombie's touch through lying down to revival, respawn or the end of the
 * game. While the player is down, lie_dying() either adds to reva, when revaa says a revive is
 * under way, or fills bleed_out. A full reva leads back to rise(); a full bleed_out leads to
 * following a remote player or to scr_die(). use_free_revive() works once, and scr_die() does
 * nothing until it has been spent. Later steps wait on timers such as revival, spectating and
 * game_over, and died latches the end so that it runs once.
 */
#include "assets/sounds.hpp"
#include "engine/engine.hpp"
#include "game/allies/bot.hpp"
#include "game/allies/player2.hpp"
#include "game/core/awards.hpp"
#include "game/core/dialog.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/pause.hpp"
#include "game/core/sound.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/multiplayer/ghost_zombie.hpp"
#include "game/multiplayer/lobby.hpp"
#include "game/multiplayer/session.hpp"
#include "game/online/highscores.hpp"
#include "game/player/last_words.hpp"
#include "game/player/player.hpp"
#include "game/player/touch_controls.hpp"
#include "game/player/voice.hpp"
#include "game/rounds/death_screen.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/rounds/zombie.hpp"
#include "game/weapons/handgun.hpp"
#include "game/weapons/meat.hpp"

namespace vyx {
namespace {

constexpr double zombie_reach_up = 48;
constexpr double reviver_reach = 10;
constexpr double revive_rate = 3;
constexpr int multiplayer_grace = 90;  // Steps in which a late packet may yet show an ally standing.
constexpr double free_revive_shake = 15;
constexpr int revived_notice = 45;      // Frames.
constexpr double game_over_delay = 30;  // Frames at 30 a second, from the last words to the end.
constexpr double spectator_check = 2;   // Frames between two looks at the round.
constexpr double submit_delay = 5;      // Frames.

}  // namespace

// Zombies

bool obj_player::within_reach_of(const Entity& zombie) const {
    // Y grows downwards, so this limits only how far above the zombie the player may be: with the
    // zombie at y 300, 253 is within reach and 252 is not.
    return y > zombie.y - zombie_reach_up && !shield_is_up() && !in_elevator;
}

void obj_player::touch_zombie(obj_zombie& zombie) {
    if (within_reach_of(zombie)) suffer_attack(zombie);
}

void obj_player::touch_ghost_zombie(obj_ghost_zombie& zombie) {
    if (!within_reach_of(zombie) || exists<Bait>() || host_is_lost() || being_attacked) return;
    // The zombie rests even if the player turns out to be down, so this comes before that test.
    zombie.rest_after_bite(attack_rest());
    if (down()) return;
    being_attacked = true;
    if (zombie.type == ZombieKind::doctor) {
        if (cash() > zombie.doctake) show_theft(zombie.position());
        lose_money(zombie.doctake);
    } else {
        take_bite();
        shake = bite_shake;
    }
}

// Down

void obj_player::die_if_alone() {
    if (standing() || died) {
        dying_timer = 0;
        return;
    }
    const bool no_allies = count_of<Ally>() == 1 || (global().bots == 0 && !exists<obj_ghost_player>());
    // The count restarts whenever the search finds someone, so only an unbroken run leads to
    // death: 90 steps in multiplayer, a single one otherwise. Without allies the wait is skipped.
    dying_timer = scr_instance_find_nearest(position()) ? 0 : dying_timer + 1;
    if (no_allies || dying_timer >= (in_multiplayer() ? multiplayer_grace : 1)) scr_die();
}

void obj_player::call_for_help() {
    if (standing() || global().bots <= 0 || revaa) return;
    call_bots_for_help();
    dyingg = true;
}

void obj_player::cancel_abandoned_revive() {
    // With revaa false again, lie_dying() goes back to filling bleed_out.
    if (dyingg && !exists<obj_player2>() && distance_to_any<obj_bot>() > reviver_reach) revaa = false;
}

void obj_player::use_free_revive() {
    if (standing() || revive_used) return;
    // Besides barring a second free revive, this lets scr_die() take effect from now on.
    revive_used = true;
    shake = free_revive_shake;
    scr_sound_play(snd_revived);
    revive_soon();
    if (auto* counter = find<obj_level_counter>()) {
        counter->flash_white = 1;
        counter->revive_alpha = 1;
        counter->show_info("you were revived!", revived_notice);
    }
}

/// In every view in which the player is drawn lying down, so the split screen hurries it.
void obj_player::lie_dying() {
    if (!scr_check_pause() && !revaa && exists<obj_player2>()) scr_player_help_me(*this);
    if (revaa) {
        reva += revive_rate * scr_delta_time();
        if (at_least(reva, full_revive)) revive_soon();
    }
    if (scr_check_pause()) return;
    // bleed_out is a fraction that is full at 1, and it stands still during a revive.
    if (!revaa) bleed_out += scr_delta_ext(1) / bleed_out_frames;
    if (at_least(bleed_out, 1) && !died) finish_bleeding_out();
}

void obj_player::finish_bleeding_out() {
    if (scr_instance_find_nearest<obj_ghost_player>(position())) {
        // Hidden while it follows the survivor; rise() shows it again. The round is kept so that
        // spectate() can tell when a later one has begun.
        visible = false;
        round_died = global().level;
        spectating.set(1);
    } else {
        // In round 7 with 150 money this adds 14 + 300 = 314 points.
        global().points += round_even(2 * global().level + 2 * global().money());
        scr_die();
    }
}

// Up again

void obj_player::revive_soon() {
    // With no reviver on record, revive() skips its check of the remote player.
    who_revived_mp.reset();
    revival.set(1);
}

void obj_player::revive_from_afar(int reviver, double frames) {
    who_revived_mp = reviver;
    revival.set(frames);
}

void obj_player::revive() {
    if (who_revived_mp) {
        const obj_ghost_player* reviver = ghost_player(*who_revived_mp);
        // A remote reviver who has left or gone down in the meantime cannot finish the revive, so
        // the player stays down.
        if (!reviver || reviver->down()) return;
    }
    rise();
}

void obj_player::rise() {
    recover();
    visible = true;
    scr_player_talk_choose(one_of({snd_voice_revived1, snd_voice_revived2, snd_voice_revived3}),
                           remark_delay);
}

/// Follows a remote player until the next round begins.
void obj_player::spectate() {
    const auto* survivor = scr_instance_find_nearest<obj_ghost_player>(position());
    if (!survivor) {
        scr_die();
    } else if (down()) {
        teleport(survivor->position());
        // Emptied on each look, or lie_dying() would find it still full and overwrite round_died
        // with the current round.
        bleed_out = 0;
        if (global().level > round_died) {
            respawn();
        } else {
            spectating.set(spectator_check);
        }
    }
}

void obj_player::respawn() {
    if (auto* own_gun = find<obj_handgun>()) {
        own_gun->reset_for_respawn();
        own_gun->visible = true;
    }
    rise();
    // spectate() has been moving the player onto the survivor, so it has to be put back at its
    // starting point.
    teleport({xstart, ystart});
}

void obj_player::on_revive_finished() {
    award_trophy(Trophy::medic);
}

// The end

void obj_player::scr_die() {
    if (!revive_used || died) return;
    died = true;
    const LastWords words = last_words(global().kills - start_kills);
    if (auto* counter = find<obj_level_counter>()) counter->type_death_text(words.text, words.highlights);
    retire_touch_controls();
    game_over.set(scaled_frames(game_over_delay));
}

void obj_player::end_game() {
    if (!in_multiplayer()) show_death_buttons();
    if (auto* lobby = find<obj_mp_lobby>()) lobby->start_end_countdown();
    if (in_challenge() && device().network_connected()) {
        clear_input();
        ask = true;
    }
}

void obj_player::ask_to_submit_score() {
    const int points = global().points;
    // With 1200 points and 150 money the bonus is 300, and the question shows 1500 as 1200 + 300.
    const double bonus = 2 * global().money();
    const std::string question =
        fmt::format("Do you want to submit your score? #Your score was: {} ({} + {})",
                    to_text(points + bonus), points, to_text(bonus));
    if (scr_show_question(question, ask) == Answer::first) submitting.set(submit_delay);
}

void obj_player::submit_score() {
    scr_highscore_send();
}

}  // namespace vyx
