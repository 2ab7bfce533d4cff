/*
 * Draws an on-screen keyboard and edits a text with it, in one pass. scr_draw_keyboard takes its
 * input from the gamepad, if one is in use, or else from a new tap, and hands it on either to
 * `type`, for a character key, or to `apply`, for shift, erase and space. The cursor, the shift
 * state and the stick latch last from one call to the next. Presses are acted on within the
 * drawing call, so a second call in the same frame would act on them twice.
 */
#include "game/core/screen_keyboard.hpp"

#include <array>
#include <limits>

#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/globals.hpp"
#include "game/core/hit_boxes.hpp"
#include "game/core/pad_navigation.hpp"
#include "game/core/text.hpp"

namespace vyx {

namespace {

using Place = ScreenKeyboard::Place;

// Positions count from the anchor, which lies on the view's left edge.

struct KeyRow {
    std::string_view keys;
    double key_width = 0;
    int indent = 0;  ///< In keys.
    double top = 0;
    double bottom = 0;
    double label_y = 0;

    int length() const { return static_cast<int>(keys.size()); }
    // An indent shifts the row by whole keys: "Z" lies at 22 + 43.5 * 2 = 109, right below "D".
    double centre_x(int column) const { return 22 + key_width * (column + indent); }
    Box box(int column) const {
        return {centre_x(column) - key_width / 2, top, centre_x(column) + key_width / 2, bottom};
    }
};

constexpr int row_count = 4;
constexpr int digit_row = 0;
constexpr std::array<KeyRow, row_count> rows{{
    {.keys = "1234567890", .key_width = 48, .top = 77, .bottom = 107, .label_y = 80},
    {.keys = "QWERTYUIOP", .key_width = 43.5, .top = 106, .bottom = 136, .label_y = 112},
    {.keys = "ASDFGHJKL", .key_width = 43.5, .top = 136, .bottom = 168, .label_y = 144},
    {.keys = "ZXCVBNM", .key_width = 43.5, .indent = 2, .top = 170, .bottom = 202, .label_y = 176},
}};

constexpr Vec2 picture_origin{240, 74};
constexpr double pop_up_height = 41;

namespace keyboard_frame {
constexpr int keys = 0;
constexpr int shift = 1;
constexpr int shift_lock = 2;
constexpr int pad_hints = 3;
}  // namespace keyboard_frame

namespace key_frame {
constexpr int pop_up = 0;
constexpr int cursor = 1;
}  // namespace key_frame

std::optional<Place> key_at(Vec2 point) {
    for (int row = 0; row < row_count; ++row) {
        for (int column = 0; column < rows[row].length(); ++column) {
            // The top two rows overlap between 106 and 107; there the digit wins, because the
            // upper row is tried first.
            if (strictly_inside(point, rows[row].box(column))) return Place{row, column};
        }
    }
    return std::nullopt;
}

/// Where a finger has just come down; of several, the last.
std::optional<Vec2> new_tap() {
    constexpr int typing_fingers = 3;
    for (int finger = typing_fingers - 1; finger >= 0; --finger) {
        if (pointer(finger).pressed) return pointer(finger).position;
    }
    return std::nullopt;
}

void append(std::string& text, std::string_view character) {
    if (character_count(text) <= entry_length_limit) text += character;
}

void erase_last(std::string& text) {
    if (!text.empty()) drop_last_character(text);
}

void read_hardware_keys(std::string& text) {
    if (key_pressed(Key::backspace)) erase_last(text);
    // The limit is tested for each character by itself, so a long burst of typing is cut off at
    // the limit instead of being dropped whole.
    for (std::string_view typed = newly_typed(); !typed.empty(); take_character(typed))
        append(text, first_characters(typed, 1));
}

}  // namespace

void ScreenKeyboard::scr_draw_keyboard(double anchor_y, std::string& text, bool can_be_pressed) {
    const Vec2 anchor{view().x, anchor_y};
    if (on_gamepad()) {
        move_cursor();
        draw(anchor, cursor);
        apply(function_from_pad(), text);
        // Comes after `apply`, so a shift pressed in the same frame already counts for this
        // character.
        if (can_be_pressed && pad_pressed(player1_pad(), PadButton::a)) type(cursor, text);
    } else if (const std::optional<Vec2> tap = new_tap()) {
        // A key wins over a function: the space bar's area starts at 201, while the bottom letters
        // reach down to 202.
        const std::optional<Place> key = key_at(*tap - anchor);
        // Drawn before `type`, which may switch a one-letter shift off: the pop-up shows the
        // capital that is being typed.
        draw(anchor, key);
        if (key) {
            type(*key, text);
        } else {
            apply(function_at(*tap - anchor), text);
        }
    } else {
        draw(anchor, std::nullopt);
    }
    if (can_be_pressed) read_hardware_keys(text);
}

ScreenKeyboard::Function ScreenKeyboard::function_at(Vec2 point) {
    if (strictly_inside(point, {2, 170, 65, 195})) return Function::shift;
    if (strictly_inside(point, {416, 170, view().width - 2, 195})) return Function::erase;
    // There is no lower edge: a tap further down, within this width, is still a space.
    if (strictly_inside(point, {123, 201, 360, std::numeric_limits<double>::infinity()}))
        return Function::space;
    return Function::none;
}

ScreenKeyboard::Function ScreenKeyboard::function_from_pad() {
    if (pad_pressed(player1_pad(), PadButton::x)) return Function::erase;
    if (pad_pressed(player1_pad(), PadButton::y)) return Function::space;
    if (pad_pressed(player1_pad(), PadButton::b)) return Function::shift;
    return Function::none;
}

void ScreenKeyboard::move_cursor() {
    const int pad = player1_pad();
    CentreLatch& armed = global().stick_armed;
    // One push moves the cursor one key: after a move the latch stays disarmed until the stick and
    // the d-pad are both back at rest.
    armed.rearm(pad_across.centred(pad) && pad_down.centred(pad) && !pad_across.held(pad) &&
                !pad_down.held(pad));
    if (!armed.ready()) return;

    // The stick can move both ways at once, the d-pad only one.
    const int across = pad_across.centred(pad) ? pad_across.press(pad) : pad_across.stick_push(pad);
    const int down = pad_down.centred(pad) && across == 0 ? pad_down.press(pad) : pad_down.stick_push(pad);
    if (across != 0 || down != 0) armed.disarm();

    // Adding row_count keeps the remainder from going negative: up from row 0 gives (0 - 1 + 4) %
    // 4 = 3.
    const int row = (cursor.row + down + row_count) % row_count;
    // The indents keep the cursor in line between the letter rows: down from "D", column 2, gives
    // 2 - 2 = 0, which is "Z". A column beyond either end wraps to the other: down from "P",
    // column 9, meets a row of nine keys and lands on "A".
    const int column = cursor.column + across + rows[cursor.row].indent - rows[row].indent;
    cursor = {row, column >= rows[row].length() ? 0 : column < 0 ? rows[row].length() - 1 : column};
}

void ScreenKeyboard::apply(Function function, std::string& text) {
    switch (function) {
        case Function::shift:
            shift = shift == Shift::off          ? Shift::one_letter
                    : shift == Shift::one_letter ? Shift::locked
                                                 : Shift::off;
            break;
        case Function::erase: erase_last(text); break;
        case Function::space: append(text, " "); break;
        case Function::none: break;
    }
}

void ScreenKeyboard::type(Place key, std::string& text) {
    append(text, label(key));
    // A digit does not use up the single capital, which stays for the next letter. The label is
    // taken before this line, or the letter would come out small.
    if (key.row != digit_row && shift == Shift::one_letter) shift = Shift::off;
}

std::string ScreenKeyboard::label(Place key) const {
    const std::string_view capital = rows[key.row].keys.substr(key.column, 1);
    return shift == Shift::off ? lower_case(capital) : std::string(capital);
}

void ScreenKeyboard::draw(Vec2 anchor, std::optional<Place> selected) const {
    const Vec2 picture = anchor + picture_origin;
    draw_sprite(spr_keyboard, keyboard_frame::keys, picture.x, picture.y);
    if (on_gamepad()) draw_sprite(spr_keyboard, keyboard_frame::pad_hints, picture.x, picture.y);
    if (shift != Shift::off) draw_sprite(spr_keyboard, keyboard_frame::shift, picture.x, picture.y);
    if (shift == Shift::locked) draw_sprite(spr_keyboard, keyboard_frame::shift_lock, picture.x, picture.y);

    const PenScope centred({.font = font2, .halign = HAlign::centre});
    for (int row = 0; row < row_count; ++row) {
        for (int column = 0; column < rows[row].length(); ++column) {
            const Place key{row, column};
            // An empty `selected` equals no key, so then the labels are all white.
            scr_text_outline_small(anchor.x + rows[row].centre_x(column), anchor.y + rows[row].label_y,
                                   label(key), Colour::black, key == selected ? Colour::aqua : Colour::white);
        }
    }
    if (!selected) return;
    // Comes after the labels, so that the pop-up or cursor lies on top of them.
    const Vec2 top = anchor + Vec2{rows[selected->row].centre_x(selected->column), rows[selected->row].top};
    draw_sprite(spr_keyboard_key, on_gamepad() ? key_frame::cursor : key_frame::pop_up, top.x, top.y);
    if (!on_gamepad())
        scr_text_outline_small(top.x, top.y - pop_up_height, label(*selected), Colour::black, Colour::aqua);
}

}  // namespace vyx
