/*
 * Turns touch, pad and mouse input into the gun's angle, the player's facing and the permission to
 * fire. `on_step` clears the shooting flag and lets a finger on the stick steer. Mouse and pad go
 * through `scr_pc_shoot`, which runs from `on_draw`, or from `on_end_step` while the stick is
 * hidden, so aiming is partly tied to drawing. Nothing is fired here: the code sets `canshoot` on
 * the gun.
 */
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/globals.hpp"
#include "game/core/hit_boxes.hpp"
#include "game/player/player.hpp"
#include "game/player/touch_controls.hpp"
#include "game/rounds/death_screen.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/weapons/player_gun.hpp"

namespace vyx {
namespace {

constexpr double aim_dead_zone = 0.3;
constexpr double pause_corner = 42;

/// Blades need no re-arming.
bool ready_to_fire(const PlayerGun& gun) {
    return gun.canshoot || gun.katana_out() || gun.weapon.base() == Weapon::chainsaw;
}

bool trigger_held() {
    return on_gamepad() ? pad_fire_held(player1_pad()) : mouse_held();
}

void aim_by_mouse(LocalPlayer& player, PlayerGun& gun) {
    gun.image_angle = direction_between(gun.position(), mouse());
    player.face(side_of(mouse().x - gun.x));
}

Side walking_side(int pad) {
    const double push = pad_axis(pad, PadAxis::left_x);
    // Right is tested first and wins if both directions are held.
    if (push > aim_dead_zone || pad_held(pad, PadButton::right)) return Side::right;
    return push < -aim_dead_zone || pad_held(pad, PadButton::left) ? Side::left : Side::none;
}

/// The right stick aims. While it is not pushed sideways and nothing is fired, the walk turns the player.
void aim_by_pad(LocalPlayer& player, PlayerGun& gun) {
    const int pad = player1_pad();
    const Vec2 push{pad_axis(pad, PadAxis::right_x), pad_axis(pad, PadAxis::right_y)};
    // The larger axis decides: a push of (0.2, 0.5) aims, while (0.2, 0.2) leaves the angle as it
    // was.
    if (std::max(std::abs(push.x), std::abs(push.y)) > aim_dead_zone)
        gun.image_angle = direction_between({}, push);

    // Holding the trigger cancels the walking side, so a player can back away without the gun
    // swinging round.
    const Side walking = trigger_held() ? Side::none : walking_side(pad);
    player.face(std::abs(push.x) > aim_dead_zone ? side_of(push.x) : walking);
    // Replaces the angle set above when the push is mostly vertical: (0.1, 0.9) while walking
    // right without firing leaves the gun level.
    if (walking != Side::none && std::abs(push.x) < aim_dead_zone) gun.image_angle = level_angle(walking);
}

// Folds "no player" and "no gun" into one null, so a caller that has a gun may also use the
// player.
PlayerGun* gun_of(const obj_player* player) {
    return player ? player->gun() : nullptr;
}

}  // namespace

obj_virtual_tatti::obj_virtual_tatti()
    : TouchStick({.sprite = spr_aim_stick,
                  .corner = Side::right,
                  .at_rest = square_around({}, 55),
                  .held = {-175, -205, 205, 205},
                  .knob_reach = 32}) {}

void obj_virtual_tatti::on_create() {
    powershell = on_gamepad() && device().is_ios_or_android();
}

void obj_virtual_tatti::on_input() {
    if (!mouse_pressed() || global().platform == Platform::desktop) return;
    // A square of 42 by 42 at the top right of the view.
    const bool in_corner = mouse().x > view().right() - pause_corner && mouse().y < view().y + pause_corner;
    if (in_corner && !global().ask_question && !death_screen_up()) request_pause();
}

void obj_virtual_tatti::on_step() {
    check_dir = true;
    // Cleared before the early return below, so permission to fire has to be earned again in each
    // step.
    cannshoot = false;
    auto* player = find<obj_player>();
    PlayerGun* gun = gun_of(player);
    if (!gun || (global().platform != Platform::touch && !powershell)) return;

    find_finger();
    // A finger dropped here is treated like a lifted one, so an armed grenade can go off to its
    // target below.
    if (!accepts_play_input()) finger.reset();
    if (finger) {
        // With the finger in the stick's own column there is no side to face, so aim and firing
        // stay as they were.
        if (round_even(finger_place().x) != round_even(x)) aim_by_finger(*player, *gun);
        return;
    }
    // With a pad, it is the trigger that runs the saw.
    if (gun->weapon.base() == Weapon::chainsaw && !powershell) gun->canshoot = false;
    // Must come before `mouse_in_tatti` is cleared, since the throw depends on it.
    release_throw(*gun);
    mouse_in_tatti = false;
    player_is_shooting = false;
}

void obj_virtual_tatti::aim_by_finger(obj_player& player, PlayerGun& gun) {
    check_dir = false;
    mouse_in_tatti = true;
    player.face(side_of(finger_place().x - x));
    gun.image_angle = direction_between(position(), finger_place());
    // Stays set until the finger is lifted, so sliding back onto the knob does not stop the fire.
    if (!finger_on_knob()) player_is_shooting = true;
    // While a throw is armed both flags become false, and the gun holds its fire.
    if (player_is_shooting && ready_to_fire(gun)) gun.canshoot = cannshoot = !gun.throwing();
}

/// Lifting the finger lets an armed grenade go.
void obj_virtual_tatti::release_throw(PlayerGun& gun) const {
    // At the same speed at any frame rate, unlike a throw from a key or a button.
    if (mouse_in_tatti && gun.grenades != 0 && gun.throwing() && gun.idle()) gun.release_throw(throw_speed);
}

void obj_virtual_tatti::on_end_step() {
    PlayerGun* gun = gun_of(find<obj_player>());
    if (open_or_close() && gun) release_throw(*gun);
    if (global().platform == Platform::desktop && gun) {
        move_to(gun->position());
    } else {
        follow_view();
    }
    // A floating stick that is closed is not drawn, but mouse and pad must still aim.
    if (!visible && !retired && global().platform != Platform::touch) scr_pc_shoot();
}

void obj_virtual_tatti::on_draw() {
    // Aiming happens in here too, so it must not be repeated for further views.
    if (current_view() != 0) return;
    if (global().platform == Platform::touch || (powershell && mouse_in_tatti)) {
        draw_stick();
    } else {
        scr_pc_shoot();
    }
}

void obj_virtual_tatti::scr_pc_shoot() {
    mouse_in_tatti = true;
    auto* player = find<obj_player>();
    PlayerGun* gun = gun_of(player);
    if (!gun || death_screen_up()) return;
    // An open question freezes the aim.
    if (!global().ask_question) {
        if (on_gamepad()) {
            aim_by_pad(*player, *gun);
        } else {
            aim_by_mouse(*player, *gun);
        }
    }
    if (!trigger_held() || !gun->visible) return;
    check_dir = false;
    if (ready_to_fire(*gun)) gun->canshoot = cannshoot = true;
}

}  // namespace vyx
