/*
 * Colours whole views by painting translucent rectangles, or one stretched edge picture, over the
 * view being drawn. Flash strengths live in the owner's public fields, while the wound flags and
 * their strength are kept here. The fade methods lower these values and the const draw methods
 * only read them, so painting a second view does not speed up a fade.
 */
#include "game/rounds/hud/tints.hpp"

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "engine/gfx/vignette.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/pause.hpp"
#include "game/player/player.hpp"
#include "game/rounds/death_screen.hpp"
#include "game/rounds/hud/lettering.hpp"
#include "game/rounds/level_counter.hpp"

namespace vyx {
namespace {

void cover_view(Colour colour, double alpha) {
    fill_rectangle(hud_view().box(), colour, alpha);
}

// Scales the step by the frame time and stops at zero. At a delta of 1, a strength of 0.4 with a
// step of 0.2 is gone after two calls.
void fade(double& strength, double step) {
    strength = std::max(strength - step * scr_delta_time(), 0.0);
}

}  // namespace

void tint_edges(Colour colour, double alpha) {
    const View& shown = hud_view();
    const SpriteInfo& picture = sprite_info(spr_damage_screen);
    draw_sprite_hollow(spr_damage_screen, 0, shown.x, shown.y,
                       {.xscale = shown.width / picture.width,
                        .yscale = shown.height / picture.height,
                        .tint = colour,
                        .alpha = alpha});
}

// The index must be 0 or 1, since `at` throws on anything else. The strength is shared, so a new
// wound in one view also resets a wound still fading in the other.
void Tints::wound(int view_index, double strength) {
    hurt.at(static_cast<std::size_t>(view_index)) = true;
    alpha = strength;
}

// The step ignores frame time: a full wound takes about twenty calls. Both flags are cleared
// together once the shared strength is spent.
void Tints::fade_wounds() {
    alpha = std::max(alpha - 0.05, 0.0);
    if (at_most(alpha, 0)) hurt = {};
}

void Tints::fade_flashes() {
    if (scr_check_pause()) return;
    fade(state.flash_white, 0.2);
    fade(state.shot_white, 0.1);
}

void Tints::fade_revival() {
    fade(state.revive_alpha, 0.2);
}

void Tints::draw_flashes() const {
    cover_view(Colour::white, state.flash_white);
    // Half strength keeps the view readable: a shot of 0.6 covers it at 0.3.
    cover_view(state.shot_color, state.shot_white / 2);
    const LocalPlayer* player = player_of_view(current_view());
    if (player && above(player->bleed_out, 0) && !death_screen_up())
        draw_sprite_stretched(spr_hurt, 0, hud_view().box(), Colour::red, player->bleed_out);
}

void Tints::draw_vignette() const {
    tint_edges(Colour::black, 0.3);
}

void Tints::draw_wound() const {
    const LocalPlayer* player = player_of_view(current_view());
    if (!hurt.at(static_cast<std::size_t>(current_view())) || !player || player->hp < 0) return;
    // Immortality hides the wound only if this view's player is the one that `find` returns.
    if (const auto* first = find<obj_player>(); first == player && first->immortal) return;
    tint_edges(Colour::red, alpha);
}

void Tints::draw_revival() const {
    if (current_view() == 0) cover_view(Colour::white, state.revive_alpha);
}

}  // namespace vyx
