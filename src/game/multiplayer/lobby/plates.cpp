/*
 * Gives the lobby pages their plate positions and the figure on a player's plate, and draws the
 * table of player statistics with the same parts. Both views take their heights from roster_row(),
 * so a change of pitch moves them together.
 */
#include "game/multiplayer/lobby/plates.hpp"

#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/text.hpp"
#include "game/multiplayer/lobby.hpp"
#include "game/multiplayer/roster.hpp"
#include "game/player/figure.hpp"
#include "game/weapons/weapon_table.hpp"

namespace vyx {

Box plate_box(SpriteId plate, Vec2 at) {
    return sprite_info(plate).box.moved(at);
}

Vec2 roster_row(int slot) {
    constexpr double pitch = 42;
    // The host's slot lies on the lobby's origin, and a slot two further on at 112 + 84 = 196.
    return lobby_origin + Vec2{0, pitch * (slot - host_slot)};
}

void draw_roster_figure(const RosterEntry& player, Vec2 plate) {
    constexpr double scale = 0.64;
    const Vec2 at = plate + Vec2{18, -3};
    const Outfit outfit{player.hair, player.torso, player.pants, sleeves_of(player.torso)};
    draw_standing_figure(
        {.at = at, .body = spr_player_stand, .xscale = scale, .yscale = scale, .outfit = outfit});
    draw_gun({.sprite = weapon_info(player.weapon.base()).sprite, .at = at, .yscale = scale}, outfit.sleeves,
             scale);
}

void scr_draw_player_stats() {
    const PenScope lettering({.font = mainosfont, .valign = VAlign::middle});
    fill_rectangle(view().box(), Colour::black, 0.4);
    for (const int slot : roster_slots) {
        const RosterEntry& player = roster()[slot];
        // A free slot leaves a gap, because the height depends on the slot and not on how many
        // players came before.
        if (!player.taken()) continue;
        // The row's y is used as an offset from the view's corner, so the table follows the view.
        const Vec2 at = view().origin() + Vec2{64, roster_row(slot).y};
        draw_sprite(spr_lobby_player_plate, 0, at.x, at.y);
        draw_roster_figure(player, at);
        scr_text_outline_small(at.x + plate_text_inset, at.y,
                               fmt::format("{} | Kills: {} | {}$", player.name, player.kills, player.money));
    }
}

}  // namespace vyx
