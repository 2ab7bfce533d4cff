/*
 * Lets the player drag pieces that stand for the touch controls about a room the size of the view.
 * A piece fetches its stored place when it is created, follows the mouse while selected, and snaps
 * to the grid in every step. Drags are stored only by the save button, so leaving without it drops
 * them, whereas a reset stores the defaults at once.
 */
#include "game/player/layout_editor.hpp"

#include "assets/fonts.hpp"
#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/dialog.hpp"
#include "game/core/hit_boxes.hpp"
#include "game/core/text.hpp"
#include "game/player/touch_controls.hpp"

namespace vyx {
namespace {

constexpr double grid = 16;
constexpr int overlay_frame = 2;

double snapped(double value) {
    // A value of 45 is 2.81 cells, which rounds to 3 and gives 48.
    return round_even(value / grid) * grid;
}

SpriteId piece_sprite(TouchButton button) {
    if (button == TouchButton::grenade || button == TouchButton::meat) return spr_layout_throw;
    return button == TouchButton::inventory ? spr_layout_inventory : spr_layout_slot;
}

void save() {
    scr_show_message("Controls saved!");
    scr_save_controls();
}

void leave() {
    go_to_room(room_settings);
}

struct EditorButton {
    int frame;
    Vec2 offset;  ///< From the view's centre.
    void (*act)();
};

constexpr EditorButton editor_buttons[] = {
    {4, {-60, 25}, save}, {5, {60, 25}, scr_reset_controls}, {6, {0, 65}, leave}};

}  // namespace

LayoutPiece::LayoutPiece(SpriteId sprite, int frame) {
    sprite_index = sprite;
    image_index = frame;
    // Keeps the chosen frame in place; the pieces use frames as variants, not as an animation.
    image_speed = 0;
}

void LayoutPiece::on_input() {
    if (mouse_released()) selected = false;
    // Every piece under the mouse handles the press in turn and deselects the others, so the last
    // to do so keeps it.
    if (!mouse_pressed() || !under_mouse()) return;
    // Of pieces that lie on each other only the top one is taken, or they could never be parted again.
    for (LayoutPiece& piece : each<LayoutPiece>()) piece.selected = &piece == this;
}

void LayoutPiece::on_step() {
    // While a question is open the selected piece stays where it is, so the mouse can answer
    // without dragging it along.
    if (selected && !global().ask_question) drag_to(mouse());
    // Snaps unselected pieces too, so a place fetched from off the grid shifts onto it.
    move_to({snapped(x), snapped(y)});
}

// Grenade and meat share a sheet, and the frame tells them apart: 0 for the grenade, 1 for the
// meat and the other buttons.
ButtonPiece::ButtonPiece(TouchButton own_button)
    : LayoutPiece(piece_sprite(own_button), own_button == TouchButton::grenade ? 0 : 1), button(own_button) {}

void ButtonPiece::on_draw() {
    draw_self();
    const PenScope lettering({.font = font0});
    if (button == TouchButton::slot1) draw_text(x - 3, y - 6, "1");
    if (button == TouchButton::slot2) draw_text(x - 3, y - 6, "2");
    if (button == TouchButton::melee) draw_sprite(sprite_index, overlay_frame, x, y);
}

obj_layout_message::obj_layout_message() : LayoutPiece(spr_layout_message, 1) {}

void obj_layout_message::fetch() {
    move_to({use_bar_x(room().width / 2), room().height - 18});
}

void obj_layout_message::on_draw() {
    draw_self();
    draw_sprite(sprite_index, overlay_frame, x, y);
    const PenScope lettering({.font = font0, .halign = HAlign::centre});
    scr_text_outline_small(x, y - 18, "Use button");
}

void obj_layout_creator::on_create() {
    // The pieces' places in this room are their places in the view of a game.
    room().width = view().width;
    room().height = view().height;
    create<obj_layout_grenade>();
}

void obj_layout_creator::on_input() {
    if (!key_pressed(Key::backspace)) return;
    play_sound(snd_shotgun);
    leave();
}

void obj_layout_creator::on_draw() {
    // An open question takes the clicks, but the buttons are still drawn behind it.
    const bool clicked = mouse_pressed() && !global().ask_question;
    for (const EditorButton& button : editor_buttons) {
        const Vec2 at = view().centre() + button.offset;
        draw_sprite(spr_yeno, button.frame, at.x, at.y);
        if (!clicked || !strictly_inside(mouse(), dialog_button_box.moved(at))) continue;
        play_sound(snd_shotgun);
        button.act();
    }
}

void scr_save_controls() {
    for (const LayoutPiece& piece : each<LayoutPiece>()) piece.store();
}

void scr_reset_controls() {
    using enum TouchButton;
    for (const TouchButton button : {grenade, meat, slot1, slot2, melee, inventory}) {
        store_place(button, default_place(button));
    }
    store_use_bar_x(room().width / 2);
    // Comes after the storing, because fetch() reads the stored places; before it, the pieces
    // would return to their old ones.
    for (LayoutPiece& piece : each<LayoutPiece>()) piece.fetch();
}

}  // namespace vyx
