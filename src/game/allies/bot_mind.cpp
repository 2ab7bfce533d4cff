// What a bot sees, where it wants to go, and which guns it covets.

#include "assets/sounds.hpp"
#include "engine/engine.hpp"
#include "game/allies/bot.hpp"
#include "game/allies/bot_weapon.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/core/sound.hpp"
#include "game/player/player.hpp"
#include "game/rounds/zombie.hpp"
#include "game/world/blocks.hpp"
#include "game/world/door.hpp"
#include "game/world/fridge.hpp"
#include "game/world/wall_buys.hpp"

namespace vyx {
namespace {

/// Zombies this near the room's edge are still out of the players' view.
constexpr double blind_strip = 160;
constexpr double follow_range = 128;
constexpr int thinks_per_wander = 45;
constexpr double shop_reach = 10;
constexpr double fridge_rest_frames = 800;
constexpr double enemy_review = 8;  ///< Frames at 30 a second between two choices of the enemy.

// Beyond `d_r_enemy`, within which it backs away: from this far on it gives chase,
constexpr double chase_beyond = 70;
// and between these two it stands still.
constexpr double halt_from = 20;
constexpr double halt_to = 50;
constexpr double panic_share = 4;  ///< It jumps when the enemy is nearer than this share of `d_r_enemy`.

// Frames between two looks at the nearest wall buy: the least, and what chance adds.
constexpr double shopping_rest = 20;
constexpr double rest_after_taking = 420;
constexpr double rest_after_looking = 20;

bool is_player1(const Handle<Entity>& entity) {
    return entity.get() == find<obj_player>();
}

template <class... Obstacles>
bool any_on_line(Vec2 from, Vec2 to) {
    return (on_line<Obstacles>(from, to) || ...);
}

}  // namespace

// Sight

void obj_bot::scr_check_enemy() {
    choose_enemy();
    see_enemy = enemy && can_see(*enemy);
    if (see_enemy && !is_player1(enemy)) keep_distance(distance_to(*enemy));
    gun().enemy = enemy;
    gun().shoot = see_enemy;
}

void obj_bot::choose_enemy() {
    auto* player = find<obj_player>();
    if (!enemy) enemy = nearest<obj_zombie>(position());
    if (!enemy) enemy = player;
    if (update_enemy <= 0) {
        update_enemy = scaled_frames(enemy_review);
        enemy = nearest<obj_zombie>(position());
        if (player) d_to_player = distance_to(*player);
    }
    --update_enemy;
}

bool obj_bot::can_see(const Entity& other) const {
    const double gap = distance_to(other);
    if (see_enemy ? gap > d_s_enemy : gap >= d_s_enemy) return false;
    if (other.x < blind_strip) return false;
    if (starting_side == Side::right && other.x > room().width - blind_strip) return false;
    return !any_on_line<obj_solid, obj_climb_solid, obj_player_block, obj_door>(position(), other.position());
}

/// Between its bands it keeps doing what it did, so that it does not dither at their edges.
void obj_bot::keep_distance(double gap) {
    const Side enemy_side = side_of(enemy->x - x);
    if (gap > d_r_enemy + chase_beyond && gap < d_f_enemy) {
        target = enemy;
        scr_goto_target();
    } else if (gap > d_r_enemy + halt_from && gap < d_r_enemy + halt_to) {
        dir = Side::none;
    } else if (gap < d_r_enemy && enemy_side != Side::none) {
        dir = opposite(enemy_side);
    }
    if (gap < d_r_enemy / panic_share) jump = true;
    if (enemy_side != Side::none) look_dir = enemy_side;
}

void obj_bot::scr_goto_target() {
    if (!target) target = find<obj_player>();
    const Side way = target ? side_of(target->x - x) : Side::none;
    if (way != Side::none && way != blocked_side) dir = way;
}

// Thinking

void obj_bot::think() {
    thinking.set(scaled_frames(2));
    if (global().ask_question) return;
    target = see_enemy ? enemy.get() : find<obj_player>();
    if (see_enemy) {
        if (!search_for_player && is_player1(target))
            dir = one_of({Side::none, Side::right, Side::left, Side::none});
        return;
    }
    if (!search_for_player) follow_or_wander();
    if (dir != Side::none && dir != look_dir && one_in(5)) look_dir = dir;
}

void obj_bot::follow_or_wander() {
    const auto* player = find<obj_player>();
    if (player && std::abs(player->x - x) > follow_range && std::abs(player->y - y) < follow_range) {
        dir = side_of(player->x - x);
    } else if (dir != last_dir) {
        change_dir = thinks_per_wander;
    } else if (--change_dir <= 0) {
        change_dir = thinks_per_wander;
        dir = blocked_side == Side::none ? one_of({Side::none, Side::right, Side::left})
                                         : one_of({Side::none, opposite(blocked_side)});
    }
}

void obj_bot::scr_save_bots() {
    if (global().bots != 3 || down()) return;
    for (const obj_bot& other : each<obj_bot>()) {
        if (other.down() && other.x != x) dir = side_of(other.x - x);
    }
}

// Better guns

/// It outgrows a gun in the round whose number is the gun's rating.
void obj_bot::look_for_better_gun() {
    obj_bot_weapon& own = gun();
    const auto* wall_buy = nearest<obj_weapon_parent>(position());
    const bool takes = own.idle() && own.image_index == 0 && own.goodnes <= global().level && wall_buy &&
                       wall_buy->visible && wall_buy->goodnes > own.goodnes &&
                       distance_to(*wall_buy) < shop_reach;
    if (takes) {
        own.goodnes = wall_buy->goodnes;
        own.take(wall_buy->weapon, 0);
        scr_sound_play_3D(*this, snd_buy);
    }
    shopping.set(shopping_rest + random_real(takes ? rest_after_taking : rest_after_looking));
}

void obj_bot::try_fridge(obj_fridge& fridge) {
    if (!fridge.visible || fridge_rest.running() || fridge.goodnes < gun().goodnes) return;
    fridge.open_for_bot();
    fridge_rest.set(fridge_rest_frames);
}

}  // namespace vyx
