/*
 * Runs the second local player from joining to bleeding out. check_player2_join creates it, and
 * on_create puts it in a bot's place, gives it a gun and splits the screen; on_destroy undoes the
 * split and removes the gun. Each step reads the pad, moves the body and fires the gun, while
 * collisions handle bites, pads and revives. Bleeding and reviving advance in on_draw, once per
 * frame, and it is there that a player who has bled out is destroyed.
 */
#include "game/allies/player2.hpp"

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/allies/bot.hpp"
#include "game/allies/handgun2.hpp"
#include "game/core/depths.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/multiplayer/session.hpp"
#include "game/player/player.hpp"
#include "game/rounds/death_screen.hpp"
#include "game/rounds/zombie.hpp"
#include "game/world/jump_pad.hpp"
#include "game/world/scenery.hpp"
#include "game/world/wall_buys.hpp"

namespace vyx {
namespace {

constexpr int replaced_bot = 1;
constexpr double walk_animation = 0.5;
constexpr int landing_puffs = 5;
constexpr double hardest_shake = 7;

// Player 2 is revived, and bleeds out, twice as fast as player 1.
constexpr double revive_rate = 6;
constexpr double bleeding_rate = 2 / bleed_out_frames;

/// Player 1 keeps the upper half. The lower half opens on `focus`.
void split_screen(Vec2 focus) {
    View& upper = view(0);
    View& lower = view(1);
    upper.height /= 2;
    // Copied before the upper port is cut, so that the lower one keeps the full port's bottom
    // edge.
    lower.port = upper.port;
    upper.port.bottom = lower.port.top = upper.port.centre().y;
    // Keeps the upper view's centre in place: a view 720 high at y 0 becomes 360 high at y 180,
    // still centred on 360.
    upper.y += upper.height / 2;

    lower.width = upper.width;
    lower.height = upper.height;
    lower.x = focus.x - lower.width / 2;
    lower.y = focus.y - lower.height / 2;
    lower.visible = true;
}

void unsplit_screen() {
    View& upper = view(0);
    // Has to come before the height is doubled, as it takes back the same half height that
    // split_screen added: 180 less 180 is 0 again.
    upper.y -= upper.height / 2;
    upper.height *= 2;
    upper.port.bottom = view(1).port.bottom;
    view(1).visible = false;
}

std::optional<int> pad_asking_to_join() {
    for (int slot = 0; slot < pad_slots; ++slot) {
        // Player 1's own pad is passed over, or his Start button would bring in a second player.
        if (slot != global().controller && pad_pressed(slot, PadButton::start)) return slot;
    }
    return std::nullopt;
}

}  // namespace

// Joining and leaving

void check_player2_join() {
    if (!on_gamepad() || in_multiplayer() || exists<obj_player2>()) return;
    const auto pad = pad_asking_to_join();
    const auto* player1 = find<obj_player>();
    if (!pad || !player1) return;
    global().controller2 = *pad;
    create<obj_player2>(player1->xstart, player1->ystart);
}

void obj_player2::on_create() {
    for (obj_bot& bot : each<obj_bot>()) {
        if (bot.number == replaced_bot) bot.destroy();
    }
    take_shape(depths::ally);
    name = bot_name(replaced_bot);
    outfit = bot_outfit(replaced_bot);
    skills = skills_for_game();
    mygun = create<obj_handgun2>(position());
    // The gun belongs to this player, who destroys it in on_destroy.
    mygun->holder = this;

    ++global().bots;
    count_standing_allies();
    // The set of targets has just changed, so the zombies are told to choose again.
    for (obj_zombie& zombie : each<obj_zombie>()) zombie.retarget_soon();
    split_screen(position());

    on_collision(&obj_player2::bounce_on);
    on_collision(&obj_player2::browse);
    on_collision(&obj_player2::meet_bot);
    on_collision(&obj_player2::meet_player1);
    on_collision(&obj_player2::touch_zombie);
}

void obj_player2::on_destroy() {
    unsplit_screen();
    mygun->destroy();
    count_standing_allies();
}

// A step

void obj_player2::on_step() {
    // While a question is open the player neither moves, falls nor shoots, but the bounds, the
    // bobbing and the death screen are still seen to.
    if (global().ask_question) {
        hold_still();
        v_speed = 0;
    } else {
        play_step();
    }
    keep_in_bounds();
    bob();
    if (death_screen_up()) {
        // Ends any revive and fills bleed_out, so that lie_dying takes its bleeding branch.
        hp = 0;
        revaa = false;
        bleed_out = 1;
    }
}

void obj_player2::play_step() {
    sense_ground();
    pause_on_start(player2_pad());
    fall_and_land();
    if (free_to_move()) walk_and_jump();
    if (x == xprevious) stop_walking();
    static_cast<obj_handgun2&>(*mygun).scr_p2_shoot();
    if (down() && !revaa) call_bots_for_help();
    // Comes last, so that the jump picture replaces whichever walking picture was chosen above.
    if (in_air) sprite_index = spr_player_jump;
}

void obj_player2::fall_and_land() {
    fall();
    // Puffs appear only for a body that comes down from the air with ground one pixel below it.
    if (!in_air || v_speed <= 0 || place_free(x, y + 1)) return;
    for (int puff = 0; puff < landing_puffs; ++puff) create<obj_jumpcloud>(position());
}

void obj_player2::walk_and_jump() {
    const Side way = stick_side(player2_pad());
    if (way != Side::none && can_walk(sign(way) * walking_speed())) {
        x += sign(way) * stride();
        // Facing comes from the sign of image_xscale, so walking against it shows the backward
        // walk.
        sprite_index = way == side_of(image_xscale) ? spr_player_walk : spr_player_walk_back;
        image_speed = walk_animation * scr_delta_time();
    }
    if (stick_jumps(player2_pad()) && !in_air && place_free(x, y)) v_speed = -jump_speed;
}

void obj_player2::bounce_on(obj_jumper& pad) {
    if (pad.activated) v_speed = -pad.powerr;
}

void obj_player2::on_end_step() {
    ring_out_shake(hardest_shake);
    ease_view(along(shake_angle, shake));
    count_standing_allies();
}

// Bites and revives

void obj_player2::touch_zombie(obj_zombie& zombie) {
    // Only an attack that takes effect starts the rest, after which drop_guard clears
    // being_attacked.
    if (suffer_attack(zombie)) bite_guard.set(attack_rest());
}

void obj_player2::meet_bot(obj_bot& bot) {
    // A standing bot helps this player when he is down. In any other case the bot's reviving flag
    // is cleared and this player attends to the bot.
    if (down() && bot.standing()) {
        bot.tend(*this);
    } else {
        bot.reviving = false;
        attend_to(bot);
    }
}

void obj_player2::meet_player1(obj_player& player1) {
    // Each of the two is offered the chance to help the other, except that a player 1 who has died
    // gets no more help.
    player1.attend_to(*this);
    if (!player1.died) attend_to(player1);
}

/// A revive that has begun runs to its end, whatever the reviver does.
void obj_player2::lie_dying() {
    // Bleeding stops for as long as a revive runs. The revive is also checked first below, so it
    // wins if both are complete in the same frame.
    if (revaa) {
        reva += revive_rate * scr_delta_time();
    } else {
        bleed_out += scr_delta_ext(bleeding_rate);
    }
    if (at_least(reva, full_revive)) {
        recover();
        bite_guard.set(1);
        count_standing_allies();
    } else if (at_least(bleed_out, 1)) {
        destroy();
    }
}

// Drawing

void obj_player2::on_draw() {
    show_pose(global().effects || reviving, reva_image);
    draw_player_tag();
    // Returning here during a question also pauses the bleeding and the revive, since lie_dying is
    // not reached.
    if (standing() || global().ask_question) return;
    if (revaa) {
        draw_revive_bar();
    } else {
        scr_player_help_me(*this);
    }
    if (current_view() == view_index) lie_dying();  // The last view, so no frame is drawn half split.
}

void obj_player2::draw_revive_bar() const {
    const Box bar{x - 50, y - 64, x + 50, y - 58};
    const double done = reva / full_revive;
    fill_rectangle(bar.grown(1), Colour::black, 1);
    fill_rectangle(bar, Colour::white, 1);
    // The fill grows and turns green with progress: at a quarter done it is 25 of the 100 units
    // wide and a quarter of the way from black to green.
    fill_rectangle({bar.left, bar.top, bar.left + bar.width() * done, bar.bottom},
                   mix(Colour::black, Colour::green, done), 1);
}

}  // namespace vyx
