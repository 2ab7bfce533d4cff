/*
 * Shows the stock of items on a panel with two pages and puts the chosen one into the world at the
 * player's position. Each step turns the mouse or gamepad cursor into item_selected; a press or
 * click then sets an alarm to use the slot or turn the page, or sets do_destroy. Drawing does the
 * rest: it grows the panel, or shrinks it once do_destroy is set, and destroys it when it is small
 * enough. The amounts shown are copied at creation, while use_stock has the last word on whether
 * an item can be spent.
 */
#include "game/world/inventory.hpp"

#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/depths.hpp"
#include "game/core/dialog.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/key_bindings.hpp"
#include "game/core/sound.hpp"
#include "game/core/text.hpp"
#include "game/multiplayer/item_slots.hpp"
#include "game/multiplayer/session.hpp"
#include "game/player/player.hpp"
#include "game/world/own_devices.hpp"
#include "game/world/pickups.hpp"

namespace vyx {
namespace {

constexpr int rows = 3;
constexpr double full_size = 116;
constexpr double vanishing_size = 32;
constexpr double wing = 1.3;  ///< The panel's top corners, in half widths from its centre.
constexpr double pad_row_step = 54;
constexpr double pressed_arrow = 0.8;
constexpr int highlight_frame = 0;
constexpr int splash_frame = 5;

/// In the order of the slots, and of the icons after the highlight.
constexpr std::array slot_items{
    Item::gun_turret,          Item::plasma_turret, Item::rocket_turret, Item::barricade,
    Item::explosive_barricade, Item::land_mine,     Item::flame_trap,    Item::security_bot,
    Item::plasma_bot,          Item::plasma_shield, Item::health_pack,   Item::spinner,
};

bool is_robot(Item item) {
    return item == Item::security_bot || item == Item::plasma_bot;
}
bool is_pack(Item item) {
    return item == Item::plasma_shield || item == Item::health_pack;
}

/// Why the item cannot be taken out now; empty if it can.
std::string_view refusal(Item item) {
    // Single player and the two packs are never refused. In multiplayer, robots are turned down
    // before the count of slots is looked at.
    if (!in_multiplayer() || is_pack(item)) return {};
    if (is_robot(item)) return "Robots aren't yet available#for multiplayer!";
    return free_item_slot() ? "" : "Inventory items are limited to 10#items on the map at the same time!";
}

// taken_from, like the variant that the caller sets on the returned reference, is assigned after
// create returns, so code that runs during creation sees neither. Robots and packs do not come
// through here and record no item.
template <class Device>
Device& unpack(Item item, Vec2 at) {
    auto& device = create<Device>(at);
    device.taken_from = item;
    return device;
}

void take_out(Item item, Vec2 at) {
    switch (item) {
        case Item::gun_turret: unpack<obj_turret>(item, at).my_lvl = TurretKind::gun; break;
        case Item::plasma_turret: unpack<obj_turret>(item, at).my_lvl = TurretKind::plasma; break;
        case Item::rocket_turret: unpack<obj_turret>(item, at).my_lvl = TurretKind::rocket; break;
        case Item::barricade: unpack<obj_barricade>(item, at); break;
        case Item::explosive_barricade: unpack<obj_barricade>(item, at).explosive = true; break;
        case Item::spinner: unpack<obj_barricade>(item, at).spinner = true; break;
        case Item::land_mine: unpack<obj_landmine>(item, at); break;
        case Item::flame_trap: unpack<obj_landmine>(item, at).flamer = true; break;
        case Item::security_bot: create<obj_robot>(at); break;
        case Item::plasma_bot: create<obj_robot>(at).plasma = true; break;
        case Item::plasma_shield: place_power_up(at, PowerUp::shield).send = true; break;
        case Item::health_pack: place_power_up(at, PowerUp::healing).send = true; break;
        case Item::dual_pistols:
        case Item::rotten_meat:
        case Item::molotovs:
        case Item::fridgenator:
        case Item::desert_eagle: break;  // Nothing to put down.
    }
}

bool strictly_between(double value, double low, double high) {
    return value > low && value < high;
}

/// The panel and its title fit half a screen only with their rows closer together.
double flattening() {
    constexpr double height_needed = 225;
    // A view 180 high gives 0.8; from 225 upwards the factor stays at 1.
    return std::min(view().height / height_needed, 1.0);
}

/// -1 for the left column and 1 for the right.
int column_of(int slot) {
    return slot < rows ? -1 : 1;
}
/// -1 for the top row to 1 for the bottom one.
int row_of(int slot) {
    // Slots count down the left column first. Slot 4 gives 4 % 3 - 1 = 0, the middle row, and
    // column_of puts it on the right. Both helpers expect a slot within the page, not an index
    // into slot_items.
    return slot % rows - 1;
}

}  // namespace

void obj_inventory::on_create() {
    depth = depths::panel;
    std::ranges::transform(slot_items, item_amount.begin(), [](Item item) { return stock(item); });
}

/// Below the player's head, or as low as half a screen allows.
Vec2 obj_inventory::centre() const {
    return view().centre() + Vec2{0, view(1).visible ? 15.0 : 32.0};
}

double obj_inventory::half_height() const {
    // At the full size of 116 this is 92.8 in a view that is tall enough.
    return 0.8 * expand_size * flattening();
}

void obj_inventory::on_step() {
    const Key key = bound_key(Action::inventory);
    const int pad = player1_pad();
    if (key_released(key) || mouse_released() || pad_released(pad, PadButton::back) ||
        key_released(Key::backspace)) {
        // Closing by key needs this flag, which is granted on a release, so a key that is still
        // held down cannot close the panel.
        can_destroy = true;
    }
    if (dialog_open()) return destroy();
    if (do_destroy) return;  // A second choice while it shrinks would take a second item.
    if (key_pressed(key) && can_destroy) do_destroy = true;

    if (on_gamepad()) {
        select_under(pad_cursor);
        read_pad(pad);
    } else {
        // The mouse selection is made afresh each step, so a click outside the slots finds nothing
        // selected and closes the panel. The gamepad has its own cursor and keeps its last choice.
        item_selected.reset();
        select_under(mouse() - centre());
    }
    if (mouse_released()) read_pointer();
}

void obj_inventory::select_under(Vec2 cursor) {
    // At full size this is about 32.5, the edge between the middle row and the outer ones. A
    // cursor exactly on an edge or on the centre line changes nothing.
    const double middle_row = 0.35 * half_height();
    if (std::abs(cursor.y) >= half_height() || !strictly_between(std::abs(cursor.x), 0, expand_size)) return;
    if (std::abs(cursor.y) == middle_row) return;
    const int row = std::abs(cursor.y) < middle_row ? 1 : 1 + sign(cursor.y);
    // At full size a cursor at (40, 50) is right of the centre and below the middle row, which
    // gives 3 + 2 = 5, the last slot of the page.
    item_selected = (cursor.x < 0 ? 0 : rows) + row;
}

void obj_inventory::read_pad(int pad) {
    if (pad_pressed(pad, PadButton::left) || pad_pressed(pad, PadButton::right)) {
        // With two columns, left and right both just switch sides. Pressing right in the right
        // column lands in the left one, and that mismatch between button and side is what turns
        // the page below.
        pad_cursor.x = -pad_cursor.x;
        if (pad_held(pad, PadButton::right) && pad_cursor.x < 0) ask_page_turn(arrow_r);
        if (pad_held(pad, PadButton::left) && pad_cursor.x > 0) ask_page_turn(arrow_l);
    }
    // The cursor stops one step from the middle: up from 0 gives -54, and a second press fails
    // because -54 is not above -54.
    if (pad_pressed(pad, PadButton::up) && pad_cursor.y > -pad_row_step) pad_cursor.y -= pad_row_step;
    if (pad_pressed(pad, PadButton::down) && pad_cursor.y < pad_row_step) pad_cursor.y += pad_row_step;
    if (pad_pressed(pad, PadButton::a)) choosing.set(1);
    const bool back =
        pad_pressed(pad, PadButton::back) || pad_pressed(pad, PadButton::b) || key_pressed(Key::backspace);
    if (back && can_destroy) do_destroy = true;
}

void obj_inventory::read_pointer() {
    const Vec2 cursor = mouse() - centre();
    // The arrows' zone lies beside the slots: at full size from 116 to 150.8 across, and less than
    // 32 up or down.
    if (std::abs(cursor.y) < 32 && strictly_between(std::abs(cursor.x), expand_size, wing * expand_size)) {
        ask_page_turn(cursor.x < 0 ? arrow_l : arrow_r);
        // The release that led here has just granted can_destroy. It is withdrawn until turn_page
        // gives it back, so the panel cannot be closed by key in between.
        can_destroy = false;
    } else if (item_selected) {
        choosing.set(1);
    } else {
        do_destroy = true;
    }
}

void obj_inventory::ask_page_turn(double& arrow) {
    // The reference picks which arrow shrinks; draw_arrows lets it grow back to 1.
    arrow = pressed_arrow;
    turning.set(1);
}

void obj_inventory::turn_page() {
    play_click();
    page = 1 - page;
    can_destroy = true;
}

void obj_inventory::use_slot() {
    const auto* player = find<obj_player>();
    // The second page continues the numbering: with six slots to a page, its slot 2 is index 8,
    // the plasma bot. The 0 for no selection only keeps the index valid, as in_stock still asks
    // for a selection.
    const int slot = page * slots_per_page + item_selected.value_or(0);
    const bool in_stock = player && item_selected && item_amount[slot] > 0;
    // Choosing an empty slot closes the panel if closing is allowed, and is ignored otherwise.
    if (!in_stock && !can_destroy) return;
    global().ask_question = false;
    do_destroy = true;
    if (!in_stock) return;

    const Item item = slot_items[slot];
    // The refusal is checked before use_stock, so an item that cannot be put down is not spent.
    if (const std::string_view reason = refusal(item); !reason.empty()) {
        scr_show_message(reason);
    } else if (use_stock(item)) {
        take_out(item, player->position());
    }
}

void obj_inventory::on_draw() {
    if (current_view() != 0) return;
    resize();
    // resize may just have destroyed the panel, and then nothing more should be drawn.
    if (ended()) return;
    // Fading starts only below a size of 64 and reaches one half at 32, where the panel
    // disappears.
    const PenScope scope({.alpha = expand_size / 64, .font = font_menu, .valign = VAlign::middle});
    fill_rectangle(view().box(), Colour::black, 0.3);
    draw_frame();
    draw_splash();
    draw_slots();
    draw_arrows();
}

void obj_inventory::resize() {
    const double easing = scaled_frames(2);
    if (!do_destroy) {
        // With an easing of 2 each frame closes half the gap: 58, 87, 102, 109 and so on. Rounding
        // lets the size settle on 116 instead of only coming closer to it.
        expand_size = round_even(expand_size + (full_size - expand_size) / easing);
        return;
    }
    // With the same easing, 116 becomes 58 and then 29, which is under 32, so the panel goes on
    // the second frame.
    expand_size /= easing;
    if (expand_size > vanishing_size) return;
    // The flag stays set if a dialog is open by now, such as the message about a refused item.
    global().ask_question = dialog_open();
    destroy();
}

void obj_inventory::draw_frame() const {
    // Across in half widths, and down in half heights.
    const auto at = [this](double across, double down) {
        return centre() + Vec2{across * expand_size, down * half_height()};
    };
    pen().colour = Colour::dark_grey;
    fill_rectangle(at(-1, -1).x, at(-1, -1).y, at(1, 1).x, at(1, 1).y);
    // The wings taper from 1.3 half widths at the top to the panel's own corner at the bottom.
    for (const int side : {-1, 1}) fill_triangle(at(side * wing, -1), at(side, -1), at(side, 1));

    pen().colour = Colour::black;
    const std::pair<Vec2, Vec2> lines[] = {
        {at(-wing, -1), at(wing, -1)},     {at(-1, 1), at(1, 1)}, {at(-wing, -1), at(-1, 1)},
        {at(wing, -1), at(1, 1)},          {at(0, -1), at(0, 1)}, {at(-1.1, -1.0 / 3), at(1.1, -1.0 / 3)},
        {at(-1, 1.0 / 3), at(1, 1.0 / 3)},
    };
    for (const auto& [from, to] : lines) draw_line(from, to, 2);
}

void obj_inventory::draw_slots() const {
    const auto [cx, cy] = centre();
    // Two thirds of the half height is one third of the panel, which centres the icons between the
    // lines that draw_frame puts at plus and minus one third.
    const double row_height = half_height() / 1.5;
    if (item_selected) {
        const int row = row_of(*item_selected);
        draw_sprite(spr_inventory, highlight_frame, cx + column_of(*item_selected) * expand_size / 2,
                    cy + (row > 0 ? flattening() * expand_size / 2 : row * row_height),
                    {.yscale = flattening()});
    }
    for (int slot = 0; slot < slots_per_page; ++slot) {
        const int index = page * slots_per_page + slot;
        const double row_y = cy + row_of(slot) * row_height;
        // Frame 0 is the highlight, so the icons start at 1: the first slot of the second page,
        // index 6, uses frame 7.
        draw_sprite(spr_inventory, 1 + index, cx + column_of(slot) * 0.7 * expand_size, row_y,
                    {.alpha = pen().alpha});
        pen().halign = column_of(slot) < 0 ? HAlign::right : HAlign::left;
        scr_text_outline_small(cx + column_of(slot) * 8, row_y, to_text(item_amount[index]));
    }
    pen().halign = HAlign::centre;
    scr_text_outline_small(cx, cy - wing * half_height(), "INVENTORY");
}

void obj_inventory::draw_splash() const {
    const auto [cx, cy] = centre();
    const double splash_alpha = pen().alpha / 4;
    const PenScope hard_edged({.blend = Blend::replace, .alpha_test = 64});
    draw_sprite(spr_menu_buttons, splash_frame, cx + expand_size / 2, cy - half_height() + 17,
                {.tint = Colour::red, .alpha = splash_alpha});
}

void obj_inventory::draw_arrows() {
    for (const auto& [side, scale] : {std::pair{-1, &arrow_l}, {1, &arrow_r}}) {
        *scale = std::min(1.0, *scale + 0.1 * scr_delta_time());
        draw_sprite(spr_clothing_arrow, 0, centre().x + side * 1.2 * expand_size, centre().y,
                    {.xscale = side * *scale, .yscale = *scale, .alpha = 0.8});
    }
}

}  // namespace vyx
