/*
 * Turns keyboard, touch stick and gamepad input into walking and jumping, and corrects the
 * player's place when it meets walls, blocks, jump pads or the outside of the room. Walking is
 * judged by comparing x with xprevious, which decides moving_speed, the walking sprite and the
 * footsteps; teleport() therefore resets both. Upward movement is a negative v_speed, which is
 * only set here and not applied.
 */
#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/dialog.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/core/haptics.hpp"
#include "game/core/sound.hpp"
#include "game/player/play_keys.hpp"
#include "game/player/player.hpp"
#include "game/player/touch_controls.hpp"
#include "game/world/jump_pad.hpp"
#include "game/world/scenery.hpp"

namespace vyx {
namespace {

constexpr double walk_animation = 0.5;
constexpr int footstep_priority = 11;
constexpr double footstep_interval = 8;  ///< Frames at 30 a second.
constexpr int bump_puffs = 3;            ///< Of dust, when its head hits a block.

// A missing or hidden stick counts as one that is not pushed.
Push touch_push() {
    const auto* stick = find<obj_virtual_move_tatti>();
    return stick && stick->visible ? stick->way : Push{};
}

}  // namespace

void obj_player::scr_player_moving() {
    if (free_to_move()) walk_and_jump();
    moving_speed = free_to_move() ? x - xprevious : 0;
    if (moving_speed != 0 && !in_air && !footstep.running()) {
        footstep.set(scaled_frames(footstep_interval));
        scr_sound_play_custom(one_of({snd_footstep1, snd_footstep2, snd_footstep3}), footstep_priority);
    }
    image_speed *= scr_delta_time();
}

void obj_player::walk_and_jump() {
    const int pad = player1_pad();
    const Push touch = touch_push();
    const auto goes = [&](Side side, PlayKey key, PadButton button) {
        const bool wanted =
            play_key_held(key) || touch.side == side || stick_side(pad) == side || pad_held(pad, button);
        return wanted && can_walk(sign(side) * walking_speed());
    };
    const bool right = goes(Side::right, &obj_level_counter::right_key, PadButton::right);
    const bool left = goes(Side::left, &obj_level_counter::left_key, PadButton::left);
    // Both sides wanted at once cancel out, and no step is taken.
    if (right != left) step_toward(right ? Side::right : Side::left);

    const bool up = play_key_held(&obj_level_counter::up_key) || touch.up || stick_jumps(pad) ||
                    pad_held(pad, PadButton::up);
    if (up && !in_air && place_free(x, y)) v_speed = -jump_speed;

    if (x == xprevious) {
        stop_walking();
    } else {
        sprite_index = spr_player_walk;
    }
}

/// Against the facing, the walk plays in reverse.
void obj_player::step_toward(Side side) {
    image_speed = side == side_of(image_xscale) ? walk_animation : -walk_animation;
    x += sign(side) * stride();
}

void obj_player::unstick_from_walls() {
    const double probe = scr_delta_ext(3);
    const bool left_free = place_free(x - probe, y);
    const bool right_free = place_free(x + probe, y);
    if (left_free && right_free) return;
    // A player who moved since the last step is put back where it was; one who stood still is
    // nudged by 1 towards the free side. With both sides blocked and no movement, it stays.
    if (x != xprevious) {
        x = xprevious;
    } else if (left_free) {
        x -= 1;
    } else if (right_free) {
        x += 1;
    }
}

void obj_player::bounce_on(obj_jumper& pad) {
    if (!pad.activated || down()) return;
    v_speed = -pad.powerr;
    scr_vibration(Haptic::thump);
}

void obj_player::bump_into_block() {
    if (v_speed >= 0 || place_free(x, y - v_speed)) return;
    scr_vibration(Haptic::knock);
    move_to_contact(270, 4);
    if (!global().effects || !accepts_play_input()) return;
    for (int puff = 0; puff < bump_puffs; ++puff) create<obj_jumpcloud>(position());
}

void obj_player::on_outside_room() {
    if (in_room(room_editor_play)) {
        // In the editor's play room, leaving the map costs all health; elsewhere the player
        // returns to its start once the message has been answered.
        hp = 0;
        return;
    }
    const Answer answer = scr_show_message(
        "Somehow, you got yourself out of the frikking map!#Please, report this bug (and map you falled out "
        "from)#to Quillmoss's facebook page#and we will fix this problem");
    if (answer != Answer::none) teleport({xstart, ystart});
}

void obj_player::teleport(Vec2 place) {
    move_to(place);
    // Without this the change of place would count as walked distance in moving_speed, and
    // unstick_from_walls() could put the player back.
    xprevious = x;
    yprevious = y;
}

}  // namespace vyx
