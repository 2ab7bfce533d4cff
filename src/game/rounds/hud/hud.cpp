/*
 * Runs the HUD's parts in a fixed order. `draw` is called for each view: the first one moves the
 * banners and panels before painting, the last one fades the flashes and the note after it, so
 * each moves once a frame however many views there are. The order in `paint` is the order of the
 * layers.
 */
#include "game/rounds/hud/hud.hpp"

#include "assets/fonts.hpp"
#include "engine/engine.hpp"
#include "game/core/globals.hpp"
#include "game/multiplayer/session.hpp"
#include "game/rounds/hud/markers.hpp"
#include "game/rounds/level_counter.hpp"

namespace vyx {

void Hud::step() {
    tints.fade_wounds();
    challenge.fade();
}

void Hud::draw() {
    const int last_view = view(1).visible ? 1 : 0;
    if (current_view() == 0) advance_before_drawing();
    paint();
    if (current_view() == last_view) advance_after_drawing();
    // Undoes whatever font and alignment the layers left in the pen.
    pen() = {.font = font0};
}

void Hud::advance_before_drawing() {
    // In a challenge the flag is left as it is, and the banner neither moves nor shows.
    if (state.new_round && !in_challenge()) state.new_round = round_banner.advance();
    if (state.promoted) state.promoted = rank_banner.advance();
    if (state.show_trophy) state.show_trophy = trophy_banner.advance();
    new_gun_banner.advance();
    panels.advance();
    tints.fade_revival();
    resize_shield(state.powerup3);
}

/// These are seen at their full strength before they first fade.
void Hud::advance_after_drawing() {
    tints.fade_flashes();
    info_line.advance();
}

void Hud::paint() {
    pen() = {.font = font_menu};

    draw_ally_markers();
    draw_tank_pointers();
    if (shield_is_up()) draw_shields();
    draw_aim_marker();
    tints.draw_flashes();
    if (!state.new_round) draw_straggler_pointers();
    draw_bot_pointers();
    tints.draw_vignette();

    panels.draw_ammo_warning();
    if (state.new_round && !in_challenge()) round_banner.draw();
    if (state.promoted) rank_banner.draw(state.show_trophy);
    new_gun_banner.draw();
    panels.draw();
    info_line.draw();
    if (in_challenge()) {
        challenge.draw(state.time_left);
    } else {
        round_banner.draw_round_number();
    }
    tints.draw_wound();
    if (state.show_trophy) trophy_banner.draw();

    death_text.draw_screen();
    tints.draw_revival();
    // Takes input as well as drawing, so it must run for one view only.
    if (in_multiplayer() && current_view() == 0) multiplayer.run(state.ask);
}

}  // namespace vyx
