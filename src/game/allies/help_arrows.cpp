// The arrows that lead to an ally who is down, or show one who is coming to help.

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/allies/bot.hpp"
#include "game/allies/player2.hpp"
#include "game/core/culling.hpp"

namespace vyx {
namespace {

constexpr int arrow_bob = 8;

// Moves the arrow one unit per call and turns it round at 0 and at 8: reaching 8 clears
// arrow_rising, so the next call gives 7. The tests are for equality, so arrowy has to move in
// whole units.
void bob_arrow(LocalPlayer& downed) {
    downed.arrowy += downed.arrow_rising ? 1 : -1;
    if (downed.arrowy == 0 || downed.arrowy == arrow_bob) downed.arrow_rising = downed.arrowy == 0;
}

}  // namespace

void scr_draw_help_me_arrow(const obj_bot& bot) {
    const LocalPlayer* viewer = player_of_view(0);
    if (current_view() != 0 || !viewer) return;
    // The marker fades as the bot bleeds out: at a bleed_out of 0.25 the two alphas are 0.75 and
    // 0.375.
    const double alpha = 1 - bot.bleed_out;
    draw_help_marker(bot.figure(), viewer->position(), alpha, alpha / 2);
}

void scr_draw_help_u_arrow(const obj_bot& bot) {
    const LocalPlayer* viewer = player_of_view(current_view());
    // The pointer is only for a bot outside the view being drawn.
    if (!viewer || point_in_view(bot.position(), current_view())) return;
    draw_ally_pointer(bot.figure(), viewer->position(), Colour::yellow,
                      {.blood = true, .sleeves = current_view() == 0, .gun_at_rest = false});
}

void scr_player_help_me(LocalPlayer& downed) {
    if (!exists<obj_player2>()) return;
    bob_arrow(downed);  // In every view, whether or not it is drawn there.
    const LocalPlayer* helper = player_of_view(current_view());
    // A helper who is down gets no marker, since he could not come.
    if (!helper || helper->down()) return;

    Portrait look{.alpha = 1 - downed.bleed_out, .sleeves = false};
    if (point_in_view(downed.position(), current_view())) {
        // The arrow hangs 16 above the player and bobs upwards from there: with y at 100 and
        // arrowy at 8 it is drawn at 76.
        look.at = {downed.x, downed.y - 16 - downed.arrowy};
        draw_sprite(spr_arrow, 0, look.at.x, look.at.y,
                    {.xscale = 1.5, .yscale = 1.5, .angle = 270, .tint = Colour::red, .alpha = look.alpha});
        draw_portrait(downed.figure(), look);
    } else {
        draw_ally_pointer(downed.figure(), helper->position(), Colour::red, look);
    }
}

}  // namespace vyx
