// How a bot walks and jumps.

#include "engine/engine.hpp"
#include "game/allies/bot.hpp"
#include "game/core/debug.hpp"
#include "game/core/frame_time.hpp"
#include "game/player/player.hpp"
#include "game/world/jump_pad.hpp"

namespace vyx {
namespace {

constexpr double myspeed = 4;
constexpr double hop_speed = 6;
constexpr double block_size = 32;
constexpr double wall_probe = 4;
constexpr int rut_steps = 120;
constexpr double least_rest = 15;       ///< Frames between two jumps, and between two reversals.
constexpr double reversal_spread = 40;  ///< What chance may add to the rest after a reversal.
constexpr double jump_retry = 8;        ///< Frames at 30 a second until it looks for the ground again.

}  // namespace

double obj_bot::stride() const {
    return myspeed * scr_delta_time();
}

// The order matters: the reflexes and the path only set dir, jump and jump_speed, which
// scr_bot_movement() then uses. back_off_walls() follows because it compares the new x with
// xprevious, and the rounding comes last so that its result is on whole pixels too.
void obj_bot::find_own_way() {
    hop_up_steps();
    shake_off_rut();
    if (!target) target = find<obj_player>();
    if (search_for_player) steer_along_path();
    jump_gaps();
    if (down()) scr_bot_dying();
    scr_bot_movement();
    back_off_walls();
    x = round_even(x);
    y = round_even(y);
}

// Reflexes

void obj_bot::hop_up_steps() {
    const double ahead = x + 8 * sign(dir);
    // A step is something that blocks the way 8 pixels ahead but leaves room one block (32)
    // higher; y grows downward. The lower hop speed serves one walking step, after which
    // scr_bot_movement() restores full_jump.
    if (dir == Side::none || place_free(ahead, y) || !place_free(ahead, y - block_size)) return;
    jump = true;
    jump_speed = hop_speed;
    act = "hop up step";
}

void obj_bot::shake_off_rut() {
    if (stuck_timer > 0) --stuck_timer;
    if (stuck_timer > 0) return;
    stuck_timer = rut_steps;
    // Chance may pick the same side again, so a rut can last for several rounds of 120 steps.
    if (dir != Side::none && dir == last_dir && !in_air) dir = one_of({Side::right, Side::left});
}

void obj_bot::jump_gaps() {
    if (dir == Side::none || in_air || !target || target->y > y) return;
    // A gap needs no ground one block down at 16 pixels ahead, but a landing at the present height
    // 64 pixels ahead. With neither, the bot does not jump.
    if (!place_free(x + 16 * sign(dir), y + block_size) || place_free(x + 64 * sign(dir), y + 1)) return;
    jump = true;
    act = "jump over gap";
}

void obj_bot::back_off_walls() {
    if (dir == Side::none || place_free(x + wall_probe * sign(dir), y)) return;
    // If it moved into the wall, it returns to where it came from. If it was already stuck there,
    // it is nudged out one pixel per step toward a free side, left being tried first.
    if (x != xprevious) {
        if (place_free(xprevious, y)) x = xprevious;
    } else if (place_free(x - wall_probe, y)) {
        x -= 1;
    } else if (place_free(x + wall_probe, y)) {
        x += 1;
    }
    if (!jump) dir = opposite(dir);
    act = "collision bugging";
}

// Walking

void obj_bot::scr_bot_movement() {
    if (down() || reviving) return;
    limit_reversal();
    step_off_ledge();
    walk();
    if (jump && canjump) start_jump();
    jump_speed = full_jump;
}

void obj_bot::limit_reversal() {
    if (dir == Side::none || dir != opposite(last_dir)) return;
    if (reversal_rest.running()) {
        // Too soon after the last reversal, the old direction is kept. Otherwise a new rest of 15
        // to 55 frames begins.
        dir = last_dir;
    } else {
        reversal_rest.set(least_rest + round_even(random_real(reversal_spread)));
    }
}

/// It never stops or turns on the brink of a drop.
void obj_bot::step_off_ledge() {
    if (dir == last_dir || last_dir == Side::none) return;
    const double step = sign(last_dir) * stride();
    // With a stride of 4, this means no ground 16 pixels ahead but ground 4 pixels behind. The bot
    // then carries on in its old direction and drops instead of halting there.
    if (!place_free(x + 4 * step, y + 1) || place_free(x - step, y + 1)) return;
    x += step;
    dir = last_dir;
    trace("LIVING ON EDGE");
}

void obj_bot::walk() {
    blocked_side = Side::none;
    if (dir == Side::none) return;
    const double step = sign(dir) * stride();
    if (can_walk(step) && (dir == Side::right || x > edge_strip)) {
        x += step;
    } else {
        // dir is cleared and the side remembered, so that scr_goto_target() and follow_or_wander()
        // do not choose the same wall again.
        blocked_side = std::exchange(dir, Side::none);
    }
}

// Jumping

void obj_bot::start_jump() {
    if (!place_free(x, y + 1) && place_free(x, y - 16)) {
        if (dir == Side::none || place_free(x, y - 8)) {
            set_vspeed(-jump_speed);
        } else {
            scr_debug_text(*this, "NOCANDO");
        }
    }
    // The request is used up even if no jump came of it, for want of ground or headroom; the rest
    // applies either way.
    jump = canjump = false;
    jump_rest.set(least_rest);
}

void obj_bot::allow_jump() {
    canjump = !place_free(x, y + 1);
    // Still in the air, so the jump stays barred and the ground is probed again later.
    if (!canjump) jump_rest.set(scaled_frames(jump_retry));
}

/// Pads are free for a bot that is on its way to help player 1, or that nobody sees.
bool obj_bot::rides_free() const {
    const auto* player = find<obj_player>();
    return (player && player->down()) || !visible;
}

void obj_bot::use_pad(obj_jumper& pad) {
    if (on_detour) return;
    if (rides_free() && standing() && jump && !pad.activated && !pad.raised()) pad.switch_on_for_bot();
    if (search_for_player) {
        scr_define_path();
        // The path was just planned afresh; if it runs level and then down, a launch would carry
        // the bot away from it.
        if (path_leads_down()) return;
    }
    if (!pad.raised()) return;
    // Replaces the jump speed until the next scr_bot_movement() that walks has used it.
    jump_speed = pad.powerr;
    jump = true;
}

}  // namespace vyx
