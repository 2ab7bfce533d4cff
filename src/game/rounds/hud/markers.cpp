/*
 * Draws pointers, the aim and shield bubbles from the positions of live entities. The functions
 * keep no state of their own: the bubble's radius lives in player 1's `power_shield`, which
 * `resize_shield` changes once a frame and `draw_shields` reads for each view. The pointers differ
 * mainly in how they decide that a target is out of sight.
 */
#include "game/rounds/hud/markers.hpp"

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/allies/bot.hpp"
#include "game/core/culling.hpp"
#include "game/core/globals.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/multiplayer/ghost_zombie.hpp"
#include "game/player/player.hpp"
#include "game/rounds/death_screen.hpp"
#include "game/rounds/hud/lettering.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/rounds/spawning.hpp"
#include "game/rounds/zombie.hpp"
#include "game/weapons/player_gun.hpp"

namespace vyx {
namespace {

constexpr double full_shield = 32;
constexpr double aim_distance = 72;  ///< From the gun to the marker, where there is no mouse.
constexpr Colour plasma = rgb(79, 214, 255);

/// The numbers are frames of the sprite.
enum class PointerTo { zombie = 0, bot = 1 };

// The arrow stands at the view's middle column, level with the player, and turns from the player
// towards the target. A view without a player gets none.
void draw_pointer(PointerTo kind, const Entity& target) {
    const LocalPlayer* player = player_of_view(current_view());
    if (!player) return;
    draw_sprite(spr_zombie_arrow, static_cast<int>(kind), hud_view().centre().x, player->y,
                {.angle = direction_between(player->position(), target.position()), .alpha = 0.9});
}

bool beyond_view(const Entity& entity) {
    // A mirrored sprite can have a negative size, hence the absolute values. The whole size serves
    // as margin: a body 40 wide, in a view that begins at x = 100, counts as gone on the left
    // below x = 58.
    const double width = std::abs(entity.sprite_width());
    const double height = std::abs(entity.sprite_height());
    const View& shown = hud_view();
    return entity.x + width + 2 < shown.x || entity.y + height + 2 < shown.y ||
           entity.x - width > shown.right() || entity.y - height > shown.bottom();
}

bool far_from_view(const obj_ghost_zombie& tank) {
    const double reach = 2 * std::abs(tank.sprite_height());
    return tank.x < view().x - 32 || tank.x > view().right() + 32 || tank.y < view().y - reach ||
           tank.y > view().bottom() + reach;
}

/// An arrow on an oval about the middle of the view, and a small likeness beyond its tip.
void draw_tank_pointer(const ZombieBody& tank) {
    const double angle = direction_between(view().centre(), tank.position());
    const Vec2 heading = along(angle, 1);
    // The oval's half-axes are a quarter of the width and half the height less 64. In a view of
    // 640 by 360 that is 160 and 116, so the arrow for a tank straight to the right stands 160
    // from the centre.
    const Vec2 arrow =
        view().centre() + Vec2{heading.x * view().width / 4, heading.y * (view().height / 2 - 64)};
    draw_sprite(spr_arrow, 0, arrow.x, arrow.y, {.angle = angle, .tint = Colour::red});

    const auto* player = find<obj_player>();
    const Vec2 likeness = arrow + heading * 44;
    // Turning the sprite by `angle` would put a tank on the left upside down; the negative
    // `yscale` flips it upright again.
    draw_sprite(tank.sprite_index, tank.image_index, likeness.x, likeness.y,
                {.xscale = 0.5,
                 .yscale = player && tank.x < player->x ? -0.5 : 0.5,
                 .angle = angle,
                 .tint = mix(Colour::white, Colour::black, tank.skin_darknes)});
}

bool any_local_player_down() {
    for (const LocalPlayer& player : each<LocalPlayer>()) {
        if (player.down()) return true;
    }
    return false;
}

}  // namespace

void draw_ally_markers() {
    const PenScope scope;
    for (const obj_ghost_player& ghost : each<obj_ghost_player>()) {
        if (ghost.visible) scr_ghost_draw_arrows(ghost);
    }
    for (const obj_bot& bot : each<obj_bot>()) {
        // A bot that is down asks for help itself, so it is not also shown as a helper.
        if (bot.down()) {
            scr_draw_help_me_arrow(bot);
        } else if (any_local_player_down()) {
            scr_draw_help_u_arrow(bot);
        }
    }
}

void draw_tank_pointers() {
    if (current_view() != 0) return;
    // Remote tanks are judged by their position, local ones by their own `do_draw`.
    for (const obj_ghost_zombie& ghost : each<obj_ghost_zombie>()) {
        if (ghost.type == ZombieKind::tank && far_from_view(ghost)) draw_tank_pointer(ghost);
    }
    for (const obj_tank& tank : each<obj_tank>()) {
        if (!tank.do_draw()) draw_tank_pointer(tank);
    }
}

void draw_straggler_pointers() {
    if (!wave_nearly_over()) return;
    for (const obj_zombie& zombie : each<obj_zombie>()) {
        if (beyond_view(zombie)) draw_pointer(PointerTo::zombie, zombie);
    }
}

void draw_bot_pointers() {
    for (const obj_bot& bot : each<obj_bot>()) {
        if (bot.standing() && !point_in_view(bot.position())) draw_pointer(PointerTo::bot, bot);
    }
}

void draw_aim_marker() {
    const LocalPlayer* player = player_of_view(current_view());
    const PlayerGun* gun = player ? player->gun() : nullptr;
    if (!gun) return;

    const bool by_mouse = global().platform == Platform::desktop;
    const bool aiming = by_mouse ? accepts_play_input() && !death_screen_up() : player->standing();
    // Set on each draw that finds a gun, before the early return, so the arrow comes back as soon
    // as aiming stops.
    if (by_mouse) window().cursor = aiming ? Cursor::hidden : Cursor::arrow;
    if (!aiming) return;

    const Vec2 at = by_mouse ? mouse() : gun->position() + along(gun->image_angle, aim_distance);
    const bool upgraded = gun->weapon.upgraded_gun() && !gun->katana_out();
    draw_sprite(spr_aim, 0, at.x, at.y,
                {.angle = gun->image_angle, .tint = upgraded ? Colour::red : Colour::lime});
}

// Counts in calls, not in elapsed time. Above 5 seconds the radius grows by 1 a call up to 32,
// from 5 to 2 it holds, and at 1 it shrinks by 1 a call towards 0. While player 1 is down it stays
// as it was.
void resize_shield(int seconds_left) {
    auto* player = find<obj_player>();
    if (!player || player->down() || seconds_left <= 0) return;
    if (seconds_left > 5) player->power_shield = std::min(player->power_shield + 1, full_shield);
    if (seconds_left <= 1) player->power_shield = std::max(player->power_shield - 1, 0.0);
}

void draw_shields() {
    const auto* player = find<obj_player>();
    if (!player) return;
    const PenScope scope({.colour = plasma, .alpha = 0.3});
    for (const Ally& ally : each<Ally>()) {
        if (ally.down()) continue;
        // Each ally's bubble has player 1's radius. The fill gets a new random excess each time,
        // so it flickers about the steady outline.
        fill_circle(ally.position(), player->power_shield + random_real(2), Colour::navy, plasma);
        outline_circle(ally.position(), player->power_shield);
    }
}

}  // namespace vyx
