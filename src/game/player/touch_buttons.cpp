/*
 * Runs the on-screen buttons for grenades, meat, the inventory and the chat, and creates or hides
 * the touch controls as a set. A button stores only an offset: on_end_step() turns it into a
 * position in player 1's view, which touched() tests, while shown_at() works out the place in
 * whichever view is being drawn. The grenade and meat buttons also serve as plain counters where
 * there is no touch screen. The shared flag global().ask_question silences touches while a
 * question or the inventory is open.
 */
#include "game/player/touch_buttons.hpp"

#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/depths.hpp"
#include "game/core/globals.hpp"
#include "game/core/text.hpp"
#include "game/multiplayer/chat.hpp"
#include "game/multiplayer/session.hpp"
#include "game/player/fingers.hpp"
#include "game/player/play_keys.hpp"
#include "game/player/player.hpp"
#include "game/player/touch_controls.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/world/inventory.hpp"

namespace vyx {
namespace {

constexpr double button_reach = 20;
constexpr int ring_frame = 3;
constexpr double death_screen_alpha = 0.15;  ///< As dark as the rest of the HUD is then.

}  // namespace

ScreenButton::ScreenButton() {
    depth = depths::touch_controls;
}

bool ScreenButton::touched(bool Pointer::*state) const {
    return !global().ask_question && finger_in(square_around(position(), button_reach), state);
}

Vec2 ScreenButton::shown_at() const {
    return view(current_view()).origin() + offset;
}

void ScreenButton::on_end_step() {
    move_to(view().origin() + offset);
}

void ScreenButton::draw_plate(Vec2 corner, double side) {
    constexpr int counter_plate = 2;
    // A side of -1 mirrors the plate, so that it extends inwards from a left corner too.
    draw_sprite(spr_hud_message, counter_plate, corner.x, corner.y, {.xscale = side, .alpha = 0.6});
}

// Grenades and meat

void obj_virtual_throw_grenade::carry(Load own_load) {
    load = own_load;
    offset = button_place(load == Load::meat ? TouchButton::meat : TouchButton::grenade);
    if (load == Load::meat) depth -= 1;  // Over the plate that the other one draws.
}

int obj_virtual_throw_grenade::stock_of(const PlayerGun& gun) const {
    return load == Load::meat ? gun.meat_peace : gun.grenades;
}

void obj_virtual_throw_grenade::on_step() {
    const auto* player = find<obj_player>();
    if (!player || !player->gun()) return;
    PlayerGun& gun = *player->gun();
    // Set again on each step, so the test of died is what keeps the button hidden after
    // hide_action_buttons() has run at the player's death. It stands before the platform test
    // because it has to hide the desktop counter as well.
    if (load == Load::meat) visible = gun.meat_peace != 0 && !player->died;
    if (global().platform == Platform::desktop || player->down() || !touched(&Pointer::pressed)) return;
    if (load == Load::meat) {
        gun.drop_meat();
    } else {
        gun.arm_throw();
    }
}

void obj_virtual_throw_grenade::on_draw() {
    // In a split screen each view shows the stock of its own player.
    const LocalPlayer* player = player_of_view(current_view());
    if (!player || !player->gun()) return;
    const PenScope lettering({.font = font0});
    if (global().platform == Platform::touch) {
        draw_button(stock_of(*player->gun()));
    } else if (current_view() == 0 && !foot_of_view_taken()) {
        draw_counter(stock_of(*player->gun()));
    }
}

void obj_virtual_throw_grenade::draw_button(int count) const {
    const Vec2 at = shown_at();
    const SpriteStyle look{.alpha = count != 0 ? 1 : 0.5};
    draw_sprite(spr_throw_buttons, ring_frame, at.x, at.y, look);
    draw_sprite(spr_throw_buttons, static_cast<int>(load), at.x, at.y, look);
    scr_text_outline_small(at.x - 10, at.y, to_text(count));
}

/// In a split screen the weapon list needs the right of player 1's half, so the counters keep to the left.
void obj_virtual_throw_grenade::draw_counter(int count) const {
    const double side = view(1).visible ? -1 : 1;
    const Vec2 corner{side > 0 ? view().right() : view().x, view().bottom()};
    // Measures from the corner towards the middle. With the right edge at 640, the meat icon
    // stands at 616 and its number at 592, the grenade icon at 560 and its number at 544; from a
    // left edge at 0 the same gaps give 24, 48, 80 and 96.
    const auto inward = [&](double gap) { return corner.x - side * gap; };
    const bool meat = load == Load::meat;
    // The two counters share one plate, drawn by the grenade counter; carry() puts the meat
    // counter in front of it.
    if (!meat) draw_plate(corner + Vec2{32 * side, -32}, side);
    draw_sprite(spr_throw_buttons, static_cast<int>(load), inward(meat ? 24 : 80), corner.y - 24,
                {.alpha = count != 0 ? 1 : 0.6});
    scr_text_outline_small(inward(meat ? 48 : 96), corner.y - 30, to_text(count));
}

// The inventory

void obj_virtual_inventory::on_create() {
    offset = button_place(TouchButton::inventory);
}

void obj_virtual_inventory::on_step() {
    const auto* player = find<obj_player>();
    if (!player || player->down() || global().ask_question || exists<obj_inventory>()) return;
    const bool by_touch = global().platform != Platform::desktop && touched(&Pointer::released);
    const bool by_pad =
        on_gamepad() && (pad_pressed(player1_pad(), PadButton::back) || key_pressed(Key::backspace));
    if (!by_touch && !by_pad && !play_key_pressed(&obj_level_counter::inventory_key)) return;
    create<obj_inventory>();
    // Silences the other buttons while the inventory is open, since touched() refuses as long as
    // this is set.
    global().ask_question = true;
}

void obj_virtual_inventory::on_draw() {
    if (global().platform != Platform::touch) return;
    const auto* player = find<obj_player>();
    draw_sprite(spr_inventory_button, 0, x, y, {.alpha = player && player->died ? death_screen_alpha : 1});
}

// The chat

void obj_virtual_chat::on_create() {
    offset = button_place(TouchButton::chat);
    // The button removes itself, so create_touch_controls() can create it without asking about the
    // device or the session.
    if (!device().is_ios_or_android() || !in_multiplayer()) destroy();
}

void obj_virtual_chat::on_step() {
    if (touched(&Pointer::released)) open_chat_entry();
}

void obj_virtual_chat::on_draw() {
    draw_sprite(spr_chat_button, 0, shown_at().x, shown_at().y);
}

// All of the controls

void create_touch_controls(const obj_player& player) {
    using Load = obj_virtual_throw_grenade::Load;
    create<obj_virtual_tatti>(player.x + 15, player.y);
    create<obj_virtual_move_tatti>(player.position());
    for (const Slot slot : {Slot::first, Slot::second, Slot::melee}) {
        create<obj_virtual_change_weapons>().stand_for(slot);
    }
    create<obj_virtual_throw_grenade>().carry(player.molo ? Load::molotov : Load::grenade);
    create<obj_virtual_chat>();
    create<obj_virtual_throw_grenade>().carry(Load::meat);
    // This button also reads the inventory key and the gamepad, so leaving it out of a challenge
    // takes away those ways to open the inventory too.
    if (!in_challenge()) create<obj_virtual_inventory>();
}

void hide_action_buttons() {
    for (auto& button : each<obj_virtual_throw_grenade>()) button.visible = false;
    for (auto& button : each<obj_virtual_change_weapons>()) button.visible = false;
}

void retire_touch_controls() {
    hide_action_buttons();
    for (TouchStick& stick : each<TouchStick>()) stick.retire();
}

}  // namespace vyx
