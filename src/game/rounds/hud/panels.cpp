/*
 * Keeps and paints the fixed panels: zombies or score, experience, ammunition, money and
 * power-ups. `advance` runs once a frame and moves the displayed values towards the game's, while
 * `draw` runs for each view and only reads them. Icons share one habit: a change sets the scale
 * high, and `settle` brings it back over the next frames. The plates and wells are drawn before
 * what stands on them.
 */
#include "game/rounds/hud/panels.hpp"

#include <fmt/core.h>

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/core/pause.hpp"
#include "game/core/rank.hpp"
#include "game/player/local_player.hpp"
#include "game/rounds/goals.hpp"
#include "game/rounds/hud/lettering.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/rounds/rewards.hpp"
#include "game/weapons/player_gun.hpp"
#include "game/world/pickups.hpp"

namespace vyx {
namespace {

constexpr double small_print = 0.8;
constexpr double plate_alpha = 0.5;
constexpr double icon_spacing = 34;
constexpr double money_inset =
    90;  ///< Player 1's, from the view's right edge. Player 2's is at `cash_target`.

constexpr int plate_frame = 0;
constexpr int xp_bar_frame = 1;
constexpr int pause_button_frame = 1;
constexpr int left_wells_frame = 0;
constexpr int right_wells_frame = 1;
// These two reach out to where player 2's money stands.
constexpr int wide_plate_frame = 3;
constexpr int wide_wells_frame = 2;
constexpr int banknote_frame = 10;

/// A named place on the left panel.
Vec2 on_left_panel(std::string_view anchor) {
    return hud_view().origin() + sprite_anchor(spr_hud2, anchor);
}

Vec2 from_top_right(double leftward, double downward) {
    return {hud_view().right() - leftward, hud_view().y + downward};
}

void draw_icon(SpriteId sprite, int frame, Vec2 at, double scale, double angle = 0) {
    draw_sprite(sprite, frame, at.x, at.y, {.xscale = scale, .yscale = scale, .angle = angle});
}

/// Lets an icon that has popped up shrink back.
void settle(double& scale, double resting) {
    if (above(scale, resting)) scale -= 0.1 * scr_delta_time();
}

void grow(double& scale) {
    scale = std::min(scale + 0.2 * scr_delta_time(), 1.0);
}

/// The gun of this view's player, unless a blade is in hand.
const PlayerGun* firearm_in_hand() {
    // Null when the view has no player, the player has no gun, the katana is out or the weapon is
    // a chainsaw. Callers then leave out the ammunition texts.
    const LocalPlayer* player = player_of_view(current_view());
    const PlayerGun* gun = player ? player->gun() : nullptr;
    return gun && !gun->katana_out() && gun->weapon.base() != Weapon::chainsaw ? gun : nullptr;
}

void draw_score() {
    const int points = global().points;
    // Finds the first goal strictly above the score, so `medal_scores` must be ascending. With
    // goals of 100 and 200, a score of 100 already reads "100 for " beside frame 2. Past the last
    // goal this line is left out.
    const auto* goal = std::ranges::upper_bound(medal_scores, points);
    if (goal != medal_scores.end()) {
        const std::string text = fmt::format("{} for ", *goal - points);
        const Vec2 at = on_left_panel("goal");
        draw_lettering(at, text, {.scale = small_print});
        const int tier = static_cast<int>(goal - medal_scores.begin()) + 1;
        // `text_width` measures at full size, so it is scaled to find where the small text ends.
        draw_icon(spr_pokaali, tier, at + Vec2{text_width(text) * small_print + 12, 8}, small_print);
    }
    draw_lettering(on_left_panel("level"), fmt::format("Score: {}", points), {.scale = small_print});
}

void draw_ammunition() {
    const Vec2 corner = from_top_right(0, 0);
    // `cash_target` counts from the left edge. The wide pieces are needed when player 2's money
    // stands further from the right edge than player 1's would.
    const bool wide = current_view() == 1 && hud_view().width - cash_target.x > money_inset;
    draw_sprite(spr_hud_message, wide ? wide_plate_frame : plate_frame, corner.x, corner.y,
                {.alpha = plate_alpha});
    draw_sprite(spr_hud_wells, wide ? wide_wells_frame : right_wells_frame, corner.x, corner.y);
    if (global().platform == Platform::touch)
        draw_sprite(spr_hud_message, pause_button_frame, corner.x, corner.y, {.alpha = 0.9});
    scr_bullet_drawer();
    if (const PlayerGun* gun = firearm_in_hand())
        draw_lettering(from_top_right(90, 9), fmt::format("{}/{}", gun->cur_w_bul, gun->cur_w_clip),
                       {.scale = small_print});
}

}  // namespace

// The icons stand on the panel in this order. `shown_from` decides the ending: at 0 seconds the
// damage icon is gone at once, while the other two are still drawn as they shrink.
Panels::Panels(const obj_level_counter& owner)
    : state(owner),
      icons{{{.kind = PowerUp::damage, .frame = 1, .seconds = owner.powerup1, .shown_from = 1},
             {.kind = PowerUp::adrenaline, .frame = 0, .seconds = owner.powerup2, .shown_from = 0},
             {.kind = PowerUp::shield, .frame = 2, .seconds = owner.powerup3, .shown_from = 0}}} {
    refresh_xp();
}

// The bar is drawn from these copies, so new experience shows only after this has run. The level
// number beside it is read live.
void Panels::refresh_xp() {
    size = xp_for_next_rank();
    draw_prosent = global().rank_xp();
}

void Panels::grow_icon(PowerUp kind) {
    for (TimedIcon& icon : icons) {
        // Both must go to 0: a `fade_scale` still at 1 from the last time would cancel the new
        // icon's growth.
        if (icon.kind == kind) icon.prize_scale = icon.fade_scale = 0;
    }
}

/// Also rounds the purse itself, so that a doctor's percentage leaves no fraction behind.
void Panels::MoneyCounter::follow(int purse) {
    const int target = round_purse(purse);
    if (target != amount) {
        const double gap = static_cast<double>(target) - amount;
        // Closes about half the gap per call: from 0 to 100 it shows 50, 75, 88, 94, 97, 99, 100.
        // The added 0.1 matters at a gap of 1, where 0.55 rounds to 1; a plain 0.5 would round to
        // the even 0 and the count would stop one short.
        amount += sign(gap) * round_even((std::abs(gap) + 0.1) / 2);
        scale = 1.2;
    }
    settle(scale, 0.7);
}

void Panels::advance() {
    // A sawtooth: it falls by 0.1 a step, and once below 0 it jumps back to 1, which makes the
    // warning pulse. A pause holds it.
    if (!scr_check_pause()) ammo_alpha = at_least(ammo_alpha, 0) ? ammo_alpha - 0.1 * scr_delta_time() : 1;

    // `exchange` stores the new count and hands back the old one, so the head pops only on a
    // change.
    if (std::exchange(z_head_amount, global().total_zombies) != global().total_zombies) z_head_scale = 1.7;
    settle(z_head_scale, 1.2);

    money[0].follow(0);
    if (view(1).visible) money[1].follow(1);

    for (TimedIcon& icon : icons) {
        if (icon.seconds >= 0) grow(icon.prize_scale);
        // `prize_scale` stays at 1 while this grows, and the icon is drawn at their difference, so
        // it shrinks to nothing in about five steps.
        if (icon.seconds == 0) grow(icon.fade_scale);
    }
}

void Panels::draw() const {
    draw_sprite(spr_hud2, plate_frame, hud_view().x, hud_view().y, {.alpha = plate_alpha});
    draw_sprite(spr_hud_wells, left_wells_frame, hud_view().x, hud_view().y);
    if (in_challenge()) {
        draw_score();
    } else {
        draw_zombie_count();
        draw_xp_bar();
    }
    draw_ammunition();
    draw_money();
    draw_power_ups();
}

void Panels::draw_ammo_warning() const {
    const PlayerGun* gun = firearm_in_hand();
    if (!gun || !gun->noammo) return;
    draw_lettering({hud_view().centre().x, hud_view().y + hud_view().height * 0.7}, "NO AMMO",
                   {.colour = Colour::red, .alpha = ammo_alpha, .halign = HAlign::centre});
}

void Panels::draw_zombie_count() const {
    // The tilt follows the scale, so a popping head also twists: -51 degrees at 1.7, back to -36
    // at 1.2.
    draw_icon(spr_bloody_head, 0, on_left_panel("head"), z_head_scale, -30 * z_head_scale);
    draw_lettering(on_left_panel("count"), std::to_string(global().total_zombies), {.scale = small_print});
}

void Panels::draw_xp_bar() const {
    // The cast avoids whole-number division, and the clamp keeps the bar on its plate: 150 of 600
    // gives 0.25, anything over the goal gives 1.
    const double filled = std::clamp(static_cast<double>(draw_prosent) / size, 0.0, 1.0);
    draw_sprite(spr_hud2, xp_bar_frame, hud_view().x, hud_view().y,
                {.xscale = filled, .tint = Colour::red, .alpha = 0.7});
    draw_lettering(on_left_panel("level"), fmt::format("LVL: {}", global().rank_level()),
                   {.scale = small_print});
}

void Panels::draw_money() const {
    const bool second_player = current_view() == 1;
    const MoneyCounter& counter = money[second_player ? 1 : 0];
    const Vec2 at =
        second_player ? hud_view().origin() + cash_target : from_top_right(money_inset, cash_target.y);
    const Vec2 beside = at + Vec2{18, 0};
    const std::string text = std::to_string(counter.amount);

    draw_icon(spr_prize, banknote_frame, at, counter.scale, 20);
    // Player 2's money is larger and gets a shadow, drawn first so that it lies beneath.
    if (second_player)
        draw_lettering(beside + Vec2{1, 1}, text, {.colour = Colour::black, .valign = VAlign::middle});
    draw_lettering(beside, text, {.scale = second_player ? 1 : small_print, .valign = VAlign::middle});
}

void Panels::draw_power_ups() const {
    Vec2 at = on_left_panel("powerups");
    if (state.powerup0 != BulletUpgrade::none) {
        draw_icon(spr_powerups, static_cast<int>(state.powerup0), at, 1);
        at.x += icon_spacing;
    }
    for (const TimedIcon& icon : icons) {
        if (icon.seconds >= icon.shown_from)
            draw_icon(spr_powerups, icon.frame, at, icon.prize_scale - icon.fade_scale);
        // An icon at 0 seconds has no number and takes up no room, so the next one moves into its
        // place at once.
        if (icon.seconds <= 0) continue;
        draw_lettering(at + Vec2{11, 4}, std::to_string(icon.seconds),
                       {.scale = small_print, .halign = HAlign::centre});
        at.x += icon_spacing;
    }
}

}  // namespace vyx
