/*
 * Runs the boss, which reuses the zombie's walking, turning and blast handling but replaces its
 * step, targeting and death. Each step walks it, tests its health, corrects its course and lets it
 * stomp, while slower alarms choose the target and measure the distance. Fire takes hit points
 * during drawing, but death is decided in the step. Its destruction pays the reward, schedules the
 * next boss and ends the music.
 */
#include "assets/sounds.hpp"
#include "engine/engine.hpp"
#include "game/core/awards.hpp"
#include "game/core/culling.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/core/pause.hpp"
#include "game/core/sound.hpp"
#include "game/multiplayer/session.hpp"
#include "game/multiplayer/zombie_sync.hpp"
#include "game/player/player.hpp"
#include "game/player/voice.hpp"
#include "game/rounds/gore.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/rounds/rewards.hpp"
#include "game/rounds/zombie.hpp"
#include "game/world/blocks.hpp"
#include "game/world/boss_music.hpp"
#include "game/world/door.hpp"
#include "game/world/pickups.hpp"

namespace vyx {
namespace {

constexpr int rounds_between_tanks = 8;  ///< Give or take two.
constexpr double arrival_shake = 6;
constexpr double rage_shake = 20;
constexpr double burn = 0.01;  ///< Hit points lost to fire, a frame.

// In frames, at any frame rate.
constexpr double roaming_period = 100;
constexpr double measuring_period = 12;
constexpr double targeting_period = 60;

}  // namespace

void obj_tank::on_create() {
    Globals& game = global();
    type = ZombieKind::tank;
    choose_look(false);
    image_xscale = choose_tank_skin();
    image_speed = 0.2;
    headless = true;  // Nothing can take off its head, or its legs.
    leghp = 999999;
    // With a direction already set, stand_still does not pick one at random.
    last_dir = Side::right;
    const Form& form = kind_info(type).form;
    speedi = roll_speed(form.speed, game.level);
    hp = health_of(form.health, game.level, game.bots);
    // On easy, 900 hit points become 600. This must follow health_of, which sets the full value.
    if (on_easy()) hp -= hp / 3;

    scr_player_talk(one_of({snd_voice_tank1, snd_voice_tank2, snd_voice_tank3}), 35);
    roar(arrival_shake);
    const int stagger = random_int(3, 6);
    // The same 3 to 6 serve as a shift to the left and as the first frame handed to enter_play.
    x -= stagger;
    // Balanced by the decrement in on_destroy.
    ++game.active_zombieamount;
    make_room();
    enter_play(stagger);
    on_collision<obj_door, obj_zombie>(&obj_tank::land);

    roaming.set(first_roam);
    stray_check.set(first_stray_check);
    measuring.set(first_measure);
    targeting.set(first_target);
}

void obj_tank::roar(double shake) const {
    scr_sound_play(snd_tank_roar);
    shake_ground(shake);
}

void obj_tank::make_room() {
    // The tank is an obj_zombie itself, so the search finds at least the tank. The comparison
    // keeps it from destroying itself when it is alone.
    auto* farthest = furthest<obj_zombie>(position());
    if (farthest != this) farthest->destroy();
}

void obj_tank::on_step() {
    const bool paused = scr_check_pause();
    if (!paused) feel_for_ground();
    take_over_impulse();
    send_counter += 1;
    introduce_to_joiners();
    emit_fire(10);
    // The flag makes this happen once: a tank that started with 1000 hit points roars on first
    // falling below 500.
    if (!going_faster && hp < start_hp / 2) {
        going_faster = true;
        roar(rage_shake);
    }

    if (paused) {
        hold_for_pause();
    } else if (active) {
        trudge();
        // Returning at once keeps a dead tank from steering or stomping. While paused this test is
        // not reached, so the tank cannot die of its wounds then.
        if (at_most(hp, 0)) return destroy();
        keep_course();
    }
    if (!global().ask_question && !in_air && dt_to_enemy < stomp_range) stomp();
}

void obj_tank::trudge() {
    const double delta = scr_delta_time();
    image_speed = 0.25 * delta;
    fall(max_fall_speed, 1);
    if (dir == Side::none) {
        stand_still();
    } else {
        // With its feet planted the step is 0, but the wall ahead is still felt for at the full
        // distance.
        walk(feet_planted() ? 0 : speedi * delta, speedi + wall_clearance);
    }
    climb();
}

void obj_tank::keep_course() {
    const Ally* prey = target();
    // Only obj_solid hides the prey here; doors and climbable walls, which block a common zombie's
    // sight, do not. The turns at walls come afterwards and so override the chase.
    if (prey && worth_chasing(*prey) && !on_line<obj_solid>(position(), prey->position())) head_for(*prey);
    turn_at_walls();
    turn_at_left_edge();
    last_dir = dir;
}

void obj_tank::roam() {
    // On a joiner the alarm is not set again, so roaming ends with this first call.
    if (is_joiner()) return;
    // The random turn happens only outside the view, where nobody sees the tank change its mind.
    if (!point_in_view(position())) dir = one_of({Side::left, Side::right});
    roaming.set(roaming_period);
}

void obj_tank::check_for_straying() {
    if (!point_in_view(position())) move_if_stranded();
}

void obj_tank::keep_measuring() {
    measure_distance();
    measuring.set(measuring_period);
}

void obj_tank::choose_target() {
    if (!has_choice_of_targets()) {
        // With player 1 as the only choice the alarm is left off; retarget_soon has to start it
        // again once there are others.
        enemy = find<obj_player>();
        return;
    }
    Ally* closest = nearest<Ally>(position());
    // If the nearest ally is down, the tank goes for the farthest one, without checking whether
    // that one stands.
    enemy = closest && closest->standing() ? closest : furthest<Ally>(position());
    targeting.set(targeting_period);
}

obj_zombie::BlastToll obj_tank::blast_toll() const {
    return {.grenade = 5, .grenade_upgrade = 1, .impact = 5, .fireball = 30};
}

bool obj_tank::near_view(int index) const {
    return view(index).visible && view(index).box().grown(32).contains(position());
}

void obj_tank::on_draw() {
    // Drawing runs once per view. Limiting the loss to view 0 charges it once a frame even with
    // two views: 100 frames of fire cost 1 hit point.
    if (current_view() == 0 && in_flames > 0 && (near_view(0) || near_view(1))) {
        hp -= burn;
        cool_down();
    }
    if (!do_draw()) return;
    draw_body(0.3);
    draw_health_bar(1, 0.6);
}

void obj_tank::on_destroy() {
    scr_zombie_send_deathcall(*this, hp < 0);
    remark_on_death(15);
    if (skin_darknes == darkest_tank_skin) award_trophy(Trophy::tank_dispencer);
    end_boss_fight();
    release_player();
    --global().active_zombieamount;

    scr_add_money(zombie_bounty());
    scr_add_points(points_per_kill);
    drop_bullet_upgrade(position());
    if (point_in_view(position())) {
        leave_corpse();
        create<obj_blood_on_wall>(position());
    }
}

void obj_tank::end_boss_fight() const {
    if (auto* counter = find<obj_level_counter>())
        counter->next_boss = global().level + rounds_between_tanks + random_int(-2, 2);

    // A tank can outlive its music. The map's track is back then, and must play on.
    if (auto* music = find<obj_boss_music>()) {
        music->fade_out();
        music->end_soon();
    }
}

}  // namespace vyx
