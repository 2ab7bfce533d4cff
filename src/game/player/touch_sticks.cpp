/*
 * Follows the finger on an on-screen stick, turns the move stick's offset into a direction to walk
 * and jump, and draws the result. The move stick's step finds the finger, sets the push and turns
 * the player, unless the aim stick is busy. Its end step then opens or closes a floating stick and
 * places it in the view, and its draw drops the hold once no finger is found.
 */
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/depths.hpp"
#include "game/core/globals.hpp"
#include "game/player/fingers.hpp"
#include "game/player/player.hpp"
#include "game/player/touch_controls.hpp"
#include "game/weapons/player_gun.hpp"

namespace vyx {
namespace {

enum StickFrame { base, knob, pointer_frame };

bool floating_sticks() {
    return global().control_scheme == ControlScheme::floating;
}

/// Straight up has a slightly wider band than standing still.
Push push_of(Vec2 offset) {
    // Y grows downwards, so this line lies 30 above the stick's centre.
    constexpr double jump_line = -30;
    // An x offset of 4 gives a plain jump at y -40, yet a sideways walk at y 0, where the limit is
    // 3.
    if (offset.y <= jump_line && std::abs(offset.x) > 4) return {side_of(offset.x), true};
    if (offset.y < jump_line) return {.up = true};
    return {std::abs(offset.x) > 3 ? side_of(offset.x) : Side::none};
}

}  // namespace

TouchStick::TouchStick(const Shape& own_shape) : shape(own_shape) {
    sprite_index = shape.sprite;
    image_speed = 0;
    depth = depths::touch_controls;
}

void TouchStick::retire() {
    retired = true;
    visible = false;
}

void TouchStick::find_finger() {
    // The wider box keeps a finger that slides off. On the move stick a finger 150 to the right is
    // ignored at first, but stays held once it has hold.
    finger = finger_in((mouse_in_tatti ? shape.held : shape.at_rest).moved(position()), &Pointer::held);
}

Vec2 TouchStick::finger_place() const {
    // With no finger this is the stick's own centre, so the offset is zero: no push, and the knob
    // rests in the middle.
    return finger ? pointer(*finger).position : position();
}

bool TouchStick::finger_on_knob() const {
    return strictly_inside(finger_place(), square_around(position(), shape.knob_reach));
}

// Presses count in the lower half of the view. Both corners share one dividing line, which is 200
// from the left edge in a view 360 wide.
Box TouchStick::opening_area() const {
    Box area = view().box().grown(1);
    area.top = view().centre().y;
    (shape.corner == Side::left ? area.right : area.left) = view().x + view().width / 1.8;
    return area;
}

bool TouchStick::open_or_close() {
    if (!floating_sticks() || global().ask_question || retired) return false;
    if (!muse) {
        muse = finger_in(opening_area(), &Pointer::pressed);
        // Kept relative to the view, so that the stick stays put on screen while the camera moves.
        // A press at {500, 300} with the view at {400, 200} is stored as {100, 100}.
        if (muse) opened_at = pointer(*muse).position - view().origin();
    }
    // Worked out before the finger is forgotten, as the pointer can't be looked up afterwards.
    const bool lifted = muse && !pointer(*muse).held;
    if (lifted) muse.reset();
    visible = muse.has_value();
    return lifted;
}

void TouchStick::follow_view() {
    constexpr Vec2 inset{60, 50};
    if (!floating_sticks()) {
        x = shape.corner == Side::left ? view().x + inset.x : view().right() - inset.x;
        y = view().bottom() - inset.y;
    } else if (visible) {
        move_to(view().origin() + opened_at);
    }
}

void TouchStick::draw_stick() const {
    const Vec2 tip = finger_place();
    draw_sprite(sprite_index, base, x, y, {.alpha = 0.6});
    if (finger_on_knob()) {
        draw_sprite(sprite_index, knob, tip.x, tip.y, {.alpha = finger ? 0.7 : 1});
    } else {
        draw_sprite(sprite_index, pointer_frame, x, y,
                    {.angle = direction_between(position(), tip), .alpha = 0.7});
    }
}

obj_virtual_move_tatti::obj_virtual_move_tatti()
    : TouchStick({.sprite = spr_move_stick,
                  .corner = Side::left,
                  .at_rest = square_around({}, 90),
                  .held = {-240, -240, 180, 240},
                  .knob_reach = 26}) {}

void obj_virtual_move_tatti::on_step() {
    if (global().platform != Platform::touch) return;
    // `finger` is still the one from the previous step here, so the wider box applies from the
    // step after the first touch.
    if (finger) mouse_in_tatti = true;
    find_finger();
    way = push_of(finger_place() - position());
    if (finger) turn_player();
}

void obj_virtual_move_tatti::turn_player() const {
    const auto* aim_stick = find<obj_virtual_tatti>();
    auto* player = find<obj_player>();
    if (!player || (aim_stick && aim_stick->visible && !aim_stick->check_dir)) return;
    // Any offset to the right turns the player, even one too small to make him walk.
    const Side side = finger_place().x > x ? Side::right : Side::left;
    player->face(side);
    if (player->gun()) player->gun()->image_angle = level_angle(side);
}

void obj_virtual_move_tatti::on_end_step() {
    // This comes first because `follow_view` needs the new visibility and opening place.
    open_or_close();
    follow_view();
}

void obj_virtual_move_tatti::on_draw() {
    if (!finger) mouse_in_tatti = false;
    if (global().platform == Platform::touch && current_view() == 0) draw_stick();
}

void obj_virtual_arrows::on_create() {
    sprite_index = spr_virtual_arrows;
    image_speed = 0;
    depth = depths::touch_controls;
}

void obj_virtual_arrows::on_end_step() {
    constexpr Vec2 places[] = {{20, 222}, {54, 190}, {88, 222}};
    move_to(view().origin() + places[wrap_frame(image_index, std::size(places))]);
}

}  // namespace vyx
