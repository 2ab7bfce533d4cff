/*
 * Moves a common zombie and decides where it goes. The step applies falling, walking and climbing
 * to the current direction. The slower think sets that direction from the target, then lets walls
 * and room edges overrule it. Separate alarms choose the target, measure the distance to it, end
 * the rest after a bite and drain blood. Fire and bleeding only lower hp; think calls
 * succumb_to_wounds, which may end the zombie, so nothing after that call may run without testing
 * ended().
 */
#include "game/rounds/zombie.hpp"

#include <algorithm>

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/culling.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/core/particles.hpp"
#include "game/core/pause.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/multiplayer/session.hpp"
#include "game/multiplayer/zombie_sync.hpp"
#include "game/player/player.hpp"
#include "game/rounds/gore.hpp"
#include "game/rounds/spawning.hpp"
#include "game/weapons/meat.hpp"
#include "game/world/blocks.hpp"
#include "game/world/door.hpp"
#include "game/world/jump_pad.hpp"

namespace vyx {
namespace {

// In frames. Thinking keeps its pace at any frame rate; the others are multiplied by the frame-time factor.
constexpr double thinking_period = 2;
constexpr double roaming_period = 100;
constexpr double targeting_period = 120;
constexpr double measuring_period = 20;

constexpr double climbing_speed = 4;
constexpr double climbing_reach = 8;  ///< How far ahead a climbable wall is felt.
constexpr double pounce_range = 50;
constexpr double pounce_speed = 8;
constexpr double bound_speed = 4;
constexpr int bounding_frame = 8;  ///< The rover's leap starts in this frame of its run.
constexpr double unshielded_swat_speed = 3;

// Hit points lost each time.
constexpr double burn = 0.05;
constexpr double rot = 0.05;
constexpr double headless_bleeding = 0.2;

}  // namespace

// Walking

void obj_zombie::on_step() {
    visible = scr_deactivate_drawing(*this);
    send_counter += scr_delta_time();
    emit_fire(5);
    take_over_impulse();
    feel_for_ground();
    if (scr_check_pause()) {
        hold_for_pause();
    } else {
        move();
        if (is_jumping_head()) animate_jumping_head(15 * scr_delta_time());
    }
    // Keeps the speed to two decimals, so 3.14159 becomes 3.14.
    speedi = round_even(speedi * 100) / 100.0;
    // A joiner does not simulate zombies, so this object is put back at the origin after each
    // step.
    if (is_joiner()) move_to({0, 0});
}

void obj_zombie::move() {
    fall(max_fall_speed);
    bool blocked = false;
    if (dir == Side::none) {
        stand_still();
    } else {
        blocked = !walk(speedi * scr_delta_time(), speedi + wall_clearance);
    }
    // climb is called even if nothing blocked the walk, because it also sets the upward speed. The
    // zombie turns round only when it was blocked and has nothing to climb.
    if (!climb() && blocked) dir = opposite(dir);
}

void obj_zombie::stand_still() {
    image_index = 0;
    image_speed = 0;
    // A bite clears dir but not last_dir, so the zombie stands still at first. If the next think
    // finds no new direction it copies the empty one to last_dir, and the following step picks a
    // side at random.
    if (last_dir == Side::none) dir = one_of({Side::left, Side::right});
}

bool obj_zombie::climb() {
    // The way it walks, which is the way it faces unless it is hemmed in and has just turned round without
    // room to take a step: the ledge behind it is then the way out.
    const double ahead = dir == Side::none ? sign(image_xscale) : sign(dir);
    // A fast zombie stops as far from a wall as it looks ahead for one, and still feels the ledge from there.
    const double reach = std::max(climbing_reach, speedi + wall_clearance);
    // The test looks 8 ahead, or farther for a zombie whose speed plus wall_clearance exceeds
    // that.
    if (!meeting<obj_climb_solid>(x + reach * ahead, y)) return false;
    v_speed = -climbing_speed;
    return true;
}

void obj_zombie::hold_for_pause() {
    set_speed(0);
    gravity = 0;
    image_speed = 0;
}

void obj_zombie::bounce_off(obj_jumper& pad) {
    // Up is negative: a pad with a powerr of 9 throws the zombie up at 10.
    if (pad.raised()) set_vspeed(-(pad.powerr + 1));
}

void obj_zombie::land() {
    // 270 degrees is straight down. Falling at 6, it closes a gap of up to 6 to the ground before
    // its speed is cleared, instead of stopping in the air above it.
    if (v_speed > 0) move_to_contact(270, v_speed);
    set_vspeed(0);
}

// Thinking

void obj_zombie::think() {
    // Re-armed before anything can return, so a pause does not end the thinking for good.
    thinking.set(scaled_frames(thinking_period));
    introduce_to_joiners();
    if (scr_check_pause()) return hold_for_pause();

    if (headless) take_headless_look();
    feel_for_ground();
    // Counts thinks, not frames. Once it has run out, each further think asks for a relocation
    // until alarmi5 is raised again.
    if (at_most(--alarmi5, 0)) relocate_soon();
    image_speed = (is_splitting() ? 1 : speedi / 7) * scr_delta_time();
    // Undoes, in a game without a peer, what choose_target may have picked: a doctor goes for
    // player 1 even if bots are nearer.
    if (type == ZombieKind::doctor && !exists<obj_ghost_player>()) enemy = find<obj_player>();

    succumb_to_wounds();
    if (ended()) return;

    unstick();
    const Ally* prey = target();
    if (prey) {
        steer(*prey);
        jump_at(*prey);
    }
    // The order matters: walls and edges come after steering, so they have the last word on dir,
    // and last_dir is stored once it is settled.
    turn_at_walls();
    turn_at_left_edge();
    if (prey) turn_at_right_edge(*prey);
    last_dir = dir;
}

void obj_zombie::introduce_to_joiners() {
    // The role is tested first, so the flag is cleared only on the host, and the spawn is sent
    // once.
    if (is_host() && std::exchange(send_ghost, false)) scr_send_zombie(*this, ZombieRecord::spawn);
}

void obj_zombie::unstick() {
    const double stride = speedi * scr_delta_time();
    // Something in the way on one side is enough to go on. The last move is taken back if there
    // was one; otherwise the zombie is nudged by 1 to whichever side is free.
    if (place_free(x + stride, y) && place_free(x - stride, y)) return;
    if (x != xprevious) {
        x = xprevious;
    } else if (place_free(x - 1, y)) {
        x -= 1;
    } else if (place_free(x + 1, y)) {
        x += 1;
    }
}

bool obj_zombie::worth_chasing(const Ally& prey) {
    return prey.standing() && !exists<obj_meat>();
}

void obj_zombie::head_for(const Ally& prey) {
    // With the prey straight above or below there is no side to choose, so the old direction
    // stays.
    if (prey.x != x) dir = side_of(prey.x - x);
}

void obj_zombie::steer(const Ally& prey) {
    // Within one stride of the target the direction is left alone; otherwise the zombie would
    // overshoot and turn at each think.
    if (!worth_chasing(prey) || dt_to_enemy <= speedi) return;
    const Vec2 eyes{x, y - 8};
    const Vec2 goal = prey.position();
    if (!on_line<obj_solid>(eyes, goal) && !on_line<obj_climb_solid>(eyes, goal) &&
        !on_line<obj_door>(eyes, goal))
        head_for(prey);
}

void obj_zombie::jump_at(const Ally& prey) {
    // Runners and jumping heads need the prey within 50. A rover has no range limit but leaps only
    // in frame 8 of its run.
    const bool pounces = (type == ZombieKind::runner || is_jumping_head()) && dt_to_enemy <= pounce_range;
    const bool bounds = type == ZombieKind::rover && round_even(image_index) == bounding_frame;
    // y grows downwards, so a zombie leaps only at prey above it.
    if ((!pounces && !bounds) || in_air || prey.y >= y) return;
    // There must be room 60 above on both sides, since the leap may carry it either way.
    if (place_free(x - 32, y - 60) && place_free(x + 32, y - 60))
        set_vspeed(bounds ? -bound_speed : -pounce_speed);
}

void obj_zombie::turn_at_walls() {
    constexpr double reach = 5;
    for (const Side side : {Side::right, Side::left}) {
        const double ahead = x + sign(side) * reach;
        if (!meeting<obj_solid>(ahead, y) && !meeting<obj_door>(ahead, y)) continue;
        dir = opposite(side);
        // Pushes the zombie off the wall, and the second test starts from there. In a narrow gap
        // at x = 100, the wall on the right sends it to 95 facing left, then the one on the left
        // sends it back to 100 facing right.
        x += sign(dir) * reach;
    }
}

void obj_zombie::turn_at_left_edge() {
    if (x < edge_strip && dir == Side::left) dir = Side::right;
}

void obj_zombie::turn_at_right_edge(const Ally& prey) {
    // Unlike at the left edge, it turns only if the prey is behind it; otherwise it may go on
    // towards the edge.
    if (x > room().width - edge_strip && dir == Side::right && prey.x < x) dir = Side::left;
}

// The city's long street: a zombie that has lost sight of the player is sent down it.
void obj_zombie::roam() {
    roaming.set(roaming_period * scr_delta_time());
    const auto* player = find<obj_player>();
    // With the player at x = 2000, a zombie left of 1872 is sent to the right.
    if (in_room(map_city) && player && player->x > 1700 && x < player->x - 128) dir = Side::right;
}

// Targets

Ally* obj_zombie::target() {
    if (!enemy) enemy = find<obj_player>();
    return enemy.get();
}

bool obj_zombie::has_choice_of_targets() {
    return global().alive_bots > 0 || exists<obj_ghost_player>();
}

void obj_zombie::choose_target() {
    // The alarm stays off while player 1 is the only choice, so retarget_soon must be called when
    // another target appears.
    if (!has_choice_of_targets()) {
        enemy = find<obj_player>();
        return;
    }
    enemy = scr_instance_find_nearest(position());
    targeting.set(targeting_period * scr_delta_time());
}

void obj_zombie::measure_distance() {
    // Without a target the last measured distance stays in force.
    if (const Ally* prey = target()) dt_to_enemy = distance_to(*prey);
}

void obj_zombie::keep_measuring() {
    measure_distance();
    measuring.set(measuring_period * scr_delta_time());
}

// Biting

void obj_zombie::rest_after_bite(double frames) {
    dir = Side::none;
    canattack = false;
    biting.set(frames);
}

void obj_zombie::rest_after_theft(double frames) {
    // Shares the alarm with a bite's rest, so recover_from_bite ends both; canattack and dir are
    // left as they are.
    biting.set(frames);
}

void obj_zombie::recover_from_bite() {
    canattack = true;
    release_player();
}

// Wounds

void obj_zombie::lose_legs() {
    // Repeated calls during the fall must not restart it. The zombie counts as legless only when
    // the animation ends.
    if (legless || is_splitting()) return;
    sprite_index = headless ? spr_zombie_split_headless : spr_zombie_split;
    torso_sprite = spr_zombie_split_torso;
    pants_sprite = spr_zombie_split_pants;
    image_index = 0;
}

void obj_zombie::on_animation_end() {
    if (!is_splitting()) return;
    ++global().crawlers;
    legless = true;
    mask_index = spr_crawler_mask;
    sprite_index = headless ? spr_crawler_zombie_headless : spr_zombie_crawler;
    scr_zombie_clothing(*this);
}

void obj_zombie::bleed() {
    const Globals& game = global();
    // Comes round again after 1 to 4 frames before scaling. It is set first, so an open question
    // halts the loss of hit points but not the alarm.
    bleeding.set(scaled_frames(1 + round_even(random_real(3))));
    if (legless && game.bloodandgore && visible) create<obj_floor_blood>(position());
    if (game.ask_question) return;

    // The last few rot away out of sight, so that one lost zombie cannot hold up the game.
    if (wave_nearly_over() && !visible) hp -= rot;
    if (headless && game.bloodandgore) {
        hp -= headless_bleeding;
        if (visible) burst_blood_drops({x, y - (type == ZombieKind::fat ? 16 : 5)}, 80, 100, 10);
    }
}

void obj_zombie::on_draw() {
    // Drawing runs once per view, so the changes of state are tied to view 0. At 0.05 a frame, 20
    // frames of fire cost 1 hit point.
    if (current_view() == 0) {
        if (drop_shield_if_spent()) {
            speedi = unshielded_swat_speed;
            image_speed = speedi / 9;
        }
        if (in_flames > 0 && !global().ask_question) {
            hp -= burn;
            cool_down();
        }
    }
    draw_body();
    if (type == ZombieKind::doctor || is_walking_header()) draw_health_bar(1, 0.6);
}

}  // namespace vyx
