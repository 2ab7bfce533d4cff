/*
 * Dresses one wearer at a time, where 0 is the player and higher numbers are bots. show_wearer()
 * loads what the wearer has on into `shown`, and step_row() then moves through the items of a row.
 * An owned item is put on at once, while any other is only tried on: for_sale() turns true, the
 * price tag appears, and offer() hands the purchase to the clerk. `layouts` places the rows for
 * both drawing and clicks, and the pad and the pointer end in the same step_row(), offer() and
 * ask_name().
 */
#include "game/progression/tabs/clothing.hpp"

#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/dialog.hpp"
#include "game/core/haptics.hpp"
#include "game/core/sound.hpp"
#include "game/core/text.hpp"
#include "game/core/walk_bob.hpp"
#include "game/player/figure.hpp"

namespace vyx {

namespace {

struct RowLayout {
    double y;          ///< From the tab's home.
    double arrow_gap;  ///< From the middle to each arrow.
    double tag_y = 0;  ///< Where the price tag takes a click.
};

// Indexed by `Row`, so the order must follow that enum. The name row has no tag, since for_sale()
// is false for it.
constexpr std::array<RowLayout, 4> layouts{{{-69, 87}, {-32, 47, -35}, {15, 47, 15}, {70, 47}}};

constexpr Box arrow_reach{-20, -20, 20, 20};
constexpr Box tag_reach{-41, -15, 41, 15};
// Fills the gap between the two arrows of the name row. These stand at x - 85 and x + 89 and reach
// 20 each way, which leaves -65 to 69.
constexpr Box name_reach{-65, -20, 69, 20};
constexpr Box model_reach{-32, -64, 32, 64};

bool pointer_in(const Box& reach, Vec2 centre) {
    return reach.moved(centre).contains(mouse());
}

void click_and_knock() {
    play_click();
    scr_vibration(Haptic::knock);
}

}  // namespace

void obj_clothes::on_create() {
    sprite_index = spr_player_walk;
    image_speed = 0.5;
    // Must come before the next line, which reads the player's trousers from `shown`.
    show_wearer(0);
    global().pants_color = pants_colour(shown[pants_row]);
}

// Covers a quarter of the remaining way on each call: from -32 towards 100, the first step is 33
// and ends at 1. A hidden tab is parked at the left and fully transparent, so it slides and fades
// in afresh whenever it is shown.
void obj_clothes::slide() {
    constexpr double parking_x = -32;
    x = visible ? round_even(x + (xstart - x) / 4) : parking_x;
    image_alpha = visible ? std::min(image_alpha + 0.1, 1.0) : 0;
}

// Used for clicks and for drawing, so the two can't drift apart. `way` is -1 or 1: the hair
// arrows, with a gap of 47, stand at x - 45 and x + 49.
Vec2 obj_clothes::arrow_place(Row row, int way) const {
    return {x + 2 + way * layouts[row].arrow_gap, y + layouts[row].y};
}

Vec2 obj_clothes::model_place() const {
    return {x, y + 14};
}

// The name row must be ruled out first, because garment_of() would turn it into -1, which is no
// garment.
bool obj_clothes::for_sale(Row row) const {
    return row != name_row && !owns_clothing(garment_of(row), shown[row]);
}

// Input

void obj_clothes::on_input() {
    // The arrow beside the name stays pressed until both the mouse button and the pad have been
    // let go.
    if (!mouse_held() && pad_across.centred(player1_pad()) && !pad_across.held(player1_pad()))
        pressed_arrow = 0;
    // Left out during a question, so that digits typed into a bot's name don't also change the
    // sleeves.
    if (!global().ask_question) edit_sleeves();
    Tab::on_input();
}

/// Where the name field and a hair arrow overlap, the arrow has the click.
void obj_clothes::read_pointer() {
    if (!mouse_pressed()) return;
    for (const Row row : all_rows) {
        if (for_sale(row) && pointer_in(tag_reach, {xstart + 121, y + layouts[row].tag_y})) return offer(row);
        for (const int way : {-1, 1}) {
            if (!pointer_in(arrow_reach, arrow_place(row, way))) continue;
            click_and_knock();
            return step_row(row, way);
        }
    }
    // Tested last because the areas overlap: the name field goes down to y - 49, while the hair
    // arrows begin at y - 52.
    if (pointer_in(name_reach, {x, y + layouts[name_row].y})) {
        clear_input();
        click_and_knock();
        ask_name();
    }
}

void obj_clothes::read_pad() {
    const auto [across, down] = stick.read_rows();
    selected_part = static_cast<Row>(std::clamp<int>(selected_part + down, name_row, pants_row));
    if (across != 0) {
        play_click();
        step_row(selected_part, across);
    }
    if (!pad_tapped(PadButton::a)) return;
    // One tap does at most one of these, as the name row is never for sale.
    if (selected_part == name_row) ask_name();
    if (for_sale(selected_part)) offer(selected_part);
}

// On the name row this changes the wearer, from 0 to `max_bots`. On a garment row it changes the
// item, and an item that isn't owned stays in `shown` without being saved to the wearer.
void obj_clothes::step_row(Row row, int way) {
    if (row == name_row) {
        pressed_arrow = way;
        return show_wearer(wrap_frame(target + way, max_bots + 1));
    }
    shown[row] = wrap_frame(shown[row] + way, item_count(garment_of(row)));
    if (!for_sale(row)) wear(target, garment_of(row), shown[row]);
}

void obj_clothes::show_wearer(int wearer) {
    target = wearer;
    // Overwrites whatever was only tried on, so unbought items don't carry over to the next
    // wearer.
    for (const Row row : {hair_row, torso_row, pants_row}) shown[row] = worn_by(wearer, garment_of(row));
}

void obj_clothes::offer(Row row) {
    const Garment garment = garment_of(row);
    const int price = price_of(garment, shown[row]);
    clerk.sell({.price = price,
                .question = fmt::format("Unlock this fine piece of clothing with {} VYX-Points!##"
                                        "You would have {} VYX-Points after purchase?",
                                        price, points_left_after(price)),
                .refusal = fmt::format("Not enought ({}) VYX-Points!", price),
                .grant =
                    [garment, wearer = target, item = shown[row]] {
                        // The wearer and the item were copied when the question was asked, so the
                        // sale applies to what was offered then, even if the selection moves on.
                        grant_clothing(garment, item);
                        wear(wearer, garment, item);
                    },
                .sale = Sale::quiet});
}

void obj_clothes::ask_name() {
    // The player's name is `rank_name` and can't be changed here.
    if (target == 0) return;
    clerk.open([bot = target](bool& ask) {
        const Answer answer =
            scr_get_string("What is your friends name?(must be under 10 symbols)", bot_name(bot), ask);
        // No answer yet: `ask` is left alone and nothing is stored.
        if (answer == Answer::none) return;
        ask = false;
        name_bot(bot, global().string_val);
    });
}

/// A developer's tool: a right click on the model picks the colour of the shown top's sleeves from the
/// screen, and the keys 0 to 2 set their length.
void obj_clothes::edit_sleeves() const {
    const int torso = shown[torso_row];
    if (visible && mouse_pressed(MouseButton::right) && pointer_in(model_reach, model_place()))
        set_sleeve_colour(torso, screen_colour_at(mouse() - Vec2{1, 0}));
    for (const char digit : {'0', '1', '2'}) {
        if (key_pressed(key_for(digit))) set_sleeve_length(torso, static_cast<SleeveLength>(digit - '0'));
    }
}

// Drawing

/// A pad shows the controls of its own row only: the price tag and the arrows beside the name always, and
/// the garments' arrows while it is in the tab.
bool obj_clothes::shows_controls(Row row) const {
    return !on_gamepad() || row == selected_part;
}

bool obj_clothes::shows_arrows(Row row) const {
    return !on_gamepad() || row == name_row || has_focus();
}

void obj_clothes::on_draw() {
    draw_model();
    draw_names();
    for (const Row row : all_rows) {
        if (shows_controls(row)) draw_controls(row);
    }
}

void obj_clothes::draw_model() const {
    const Vec2 at = model_place();
    const int frame = floor_int(image_index);
    // With one bot found, wearers 0 and 1 count as found and 2 and 3 don't.
    const bool found = target <= global().found_bots;
    draw_sprite(spr_fitting_stage, 0, at.x, at.y, {.alpha = image_alpha});
    draw_fashion_model({.at = at,
                        .body = sprite_index,
                        .frame = static_cast<double>(frame),
                        .xscale = 2,
                        .yscale = 2,
                        .body_y = scr_body_y(frame),
                        .outfit = {shown[hair_row], shown[torso_row], pants_colour(shown[pants_row]),
                                   sleeves_of(shown[torso_row])}},
                       image_alpha, !found);
}

void obj_clothes::draw_names() const {
    const double plate_y = y + layouts[name_row].y;
    draw_sprite(spr_nameslide, 0, x, plate_y, {.alpha = image_alpha});
    const PenScope lettering(
        {.alpha = image_alpha, .font = namefont, .halign = HAlign::centre, .valign = VAlign::middle});
    draw_shadowed_text(x + 2, plate_y, target == 0 ? global().rank_name : bot_name(target), Colour::white, 2);
    pen().valign = VAlign::top;
    draw_shadowed_text(x + 2, view().bottom() - 88, target == 0 ? "player" : fmt::format("bot{}", target),
                       Colour::white, 2);
}

void obj_clothes::draw_controls(Row row) const {
    if (shows_arrows(row)) draw_arrows(row);
    if (!for_sale(row)) return;
    constexpr int tag_of_price_0 = 9;  // Among the frames of the button sheet.
    // Each price has its own frame, so a price of 5 is frame 14. A new price needs a matching
    // frame in the sheet.
    draw_sprite(spr_yeno, tag_of_price_0 + price_of(garment_of(row), shown[row]), x + 115,
                y + layouts[row].tag_y - 7);
}

void obj_clothes::draw_arrows(Row row) const {
    for (const int way : {-1, 1}) {
        const Vec2 at = arrow_place(row, way);
        const bool by_name = row == name_row;
        const double scale = by_name ? 1 : 0.5;
        // The comparison serves as the frame number, 1 for the pressed arrow beside the name and 0
        // otherwise. A negative xscale below mirrors the sprite for the left arrow.
        draw_sprite(by_name ? spr_arrow_button_menu : spr_clothing_arrow, by_name && pressed_arrow == way,
                    at.x, at.y, {.xscale = scale * way, .yscale = scale, .alpha = image_alpha});
    }
}

}  // namespace vyx
