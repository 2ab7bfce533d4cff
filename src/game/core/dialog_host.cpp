/*
 * Runs the open dialog from its own draw event. A caller's call or, for a notice or a three-way
 * question, `on_draw` itself has `poll` read the keyboard, pad and mouse and store the result in
 * `global().vastaus`. `on_draw` dims each view, draws the dialog in the first, and then closes the
 * kinds that do not wait for their caller. Buttons are kept as offsets from `centre`, both for
 * drawing and for the pointer, so a button moves together with its click area. The pad's choice
 * and the stick's armed state are global and outlive a dialog.
 */
#include "game/core/dialog_host.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "engine/gfx/magnification.hpp"
#include "game/core/depths.hpp"
#include "game/core/dialog.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/hit_boxes.hpp"
#include "game/core/pad_navigation.hpp"
#include "game/core/sound.hpp"
#include "game/core/text.hpp"
#include "game/player/player.hpp"
#include "game/rounds/level_counter.hpp"

namespace vyx {

namespace {

constexpr double keyboard_lift = 74;
constexpr double keyboard_height = 154;
constexpr double full_dimming = 0.6;
constexpr double dimming_speed = 0.1;  ///< Of the backdrop's alpha, in a frame at 30 a second.

namespace button_frame {
constexpr int highlight = 0;
constexpr int yes = 2;
constexpr int no = 3;
constexpr int ok = 7;
constexpr int resume = 8;
constexpr int restart = 9;
constexpr int quit = 10;
}  // namespace button_frame

/// A dialog keeps its size on the screen in a view that shows more than usual, as the editor's does.
double magnification() {
    return std::max(view().width / View().width, 1.0);
}

/// The pad's picture is taller than half a split screen.
double shrinkage_to_fit(SpriteId panel) {
    return std::min(view().height / sprite_info(panel).height, 1.0);
}

/// The pointer's place in a dialog that has this centre.
Vec2 mouse_from(Vec2 centre) {
    return (mouse() - centre) * (1 / magnification());
}

/// Whether the button goes down now, and may answer.
bool answers_with(PadButton button) {
    return global().backbut && pad_pressed(player1_pad(), button);
}

/// Moves a value by one push of the stick or the d-pad. A push against an end leaves the stick armed.
bool step_with_pad(int& value, int low, int high, const PadLine& line, bool rearms_while_held) {
    const int pad = player1_pad();
    if (!pad_connected(pad)) return false;
    // With `rearms_while_held` a centred line is enough to arm the stick again; without it the
    // line must also be no longer held.
    global().stick_armed.rearm(line.centred(pad) && (rearms_while_held || !line.held(pad)));
    const int step = line.stick_push(pad) != 0 ? line.stick_push(pad) : line.press(pad);
    // `spend` has to stay last: it is reached only by a step that can be taken. At 1 with a low of
    // 1, a push of -1 would give 0 and returns before the stick is spent.
    if (step == 0 || value + step < low || value + step > high || !global().stick_armed.spend()) return false;
    value += step;
    return true;
}

Answer choose_with_pad(int button_count, const PadLine& line, bool rearms_while_held) {
    int& selected = global().selected_button;
    // The selection is global, so it is brought into range before it is used: with two buttons a 3
    // becomes 2.
    selected = std::clamp(selected, 1, button_count);
    step_with_pad(selected, 1, button_count, line, rearms_while_held);
    // The button's number is cast to the answer, so `Answer` has to count from `first` at 1 in the
    // order of the buttons.
    return answers_with(PadButton::a) ? static_cast<Answer>(selected) : Answer::none;
}

/// -1 or 1 for a click on the amount box's minus or plus.
int clicked_amount_step(Vec2 centre) {
    // The signs lie left and right of the number, from the dialog's centre.
    constexpr double signs_top = -8;
    constexpr double signs_bottom = 18;
    constexpr double sign_inner_x = 40;
    constexpr double sign_outer_x = 70;
    const Vec2 at = mouse_from(centre);
    // The limits are exclusive. A click at (50, 0) is on the plus and gives 1, one at (-50, 0)
    // gives -1, and one at (30, 0) hits the number and gives 0.
    const bool on_a_sign = at.y > signs_top && at.y < signs_bottom && std::abs(at.x) > sign_inner_x &&
                           std::abs(at.x) < sign_outer_x;
    return mouse_released() && on_a_sign ? sign(at.x) : 0;
}

}  // namespace

void obj_HUD_message::on_create() {
    depth = depths::dialog;
    global().vastaus = Answer::none;
    settling.set(1);
}

void obj_HUD_message::on_destroy() {
    if (moved_view) view().y += y_fix;
    if (password_write) typed_text().clear();
}

void obj_HUD_message::on_room_end() {
    close_dialog();
}

void obj_HUD_message::begin_text_entry(std::string_view initial) {
    // Callers come here every step; the keyboard's presence tells that the text has been primed,
    // so later calls do not reset what was typed.
    if (keyboard) return;
    keyboard.emplace();
    get_string_val = initial;
    typed_text() = get_string_val;
    if (global().platform == Platform::desktop) return;
    y_fix = keyboard_lift;
    moved_view = !exists<obj_player>();
    if (moved_view) view().y -= y_fix;
}

// Layout

std::span<const obj_HUD_message::Button> obj_HUD_message::buttons() const {
    // Static because the span that is returned only points at the array, which has to outlive the
    // call.
    static constexpr std::array single{Button{{0, 65}, button_frame::ok, Answer::first}};
    static constexpr std::array row{Button{{-60, 45}, button_frame::yes, Answer::first},
                                    Button{{60, 45}, button_frame::no, Answer::second}};
    static constexpr std::array column{Button{{0, -45}, button_frame::resume, Answer::first},
                                       Button{{0, 0}, button_frame::restart, Answer::second},
                                       Button{{0, 45}, button_frame::quit, Answer::third}};
    if (kind == DialogKind::three_way) return column;
    if (kind == DialogKind::question || kind == DialogKind::amount) return row;
    return single;
}

Vec2 obj_HUD_message::centre() const {
    return view().centre() - Vec2{0, kind == DialogKind::text_entry ? y_fix : 0};
}

bool obj_HUD_message::under_mouse(const Button& button) const {
    return strictly_inside(mouse_from(centre()), dialog_button_box.moved(button.offset));
}

// Input

void obj_HUD_message::poll() {
    polled_in_frame = frame_number();
    if (kind == DialogKind::text_entry) read_typing();
    // Goes before the answer is read, so that a step and a confirmation in one frame give the new
    // amount.
    if (kind == DialogKind::amount) read_amount_steps();

    Answer answer = read_pad();
    if (answer == Answer::none) answer = read_mouse();
    if (answer == Answer::none && kind == DialogKind::text_entry && key_pressed(Key::enter))
        answer = Answer::first;
    if (answer != Answer::none) play_click();
    // The back key comes last and makes no click. Each poll overwrites the answer, so a frame
    // without input leaves `Answer::none`.
    global().vastaus = answer != Answer::none ? answer : read_back_key();
}

void obj_HUD_message::read_typing() {
    // Text over the limit is not cut but ignored: the entry keeps its last accepted state until
    // the typed text is short enough again.
    if (global().platform == Platform::desktop && character_count(typed_text()) <= entry_length_limit)
        get_string_val = typed_text();
    global().string_val = get_string_val;
}

void obj_HUD_message::read_amount_steps() {
    // A negative maximum counts as 0, since `std::clamp` needs a low end that is not above the
    // high one.
    const int most = std::max(global().max_amount, 0);
    amount = std::min(amount, most);
    // Taken after the cut to the maximum, so that a drop from 8 to a new maximum of 5 makes no
    // click sound; nor does a push past an end.
    const int before = amount;
    amount = std::clamp(amount + clicked_amount_step(centre()), 0, most);
    step_with_pad(amount, 0, most, pad_across, true);
    if (amount != before) play_click();
    global().string_val = std::to_string(amount);
}

Answer obj_HUD_message::read_mouse() const {
    if (!mouse_released() || (kind == DialogKind::question && !can_be_pressed())) return Answer::none;
    for (const Button& button : buttons()) {
        if (under_mouse(button)) return button.answer;
    }
    return Answer::none;
}

Answer obj_HUD_message::read_pad() {
    switch (kind) {
        case DialogKind::notice:
            // The pad gives `second` where a click on the OK button gives `first`, so only an
            // answer other than `none` tells that a notice was dismissed.
            return answers_with(PadButton::start) || answers_with(PadButton::a) ? Answer::second
                                                                                : Answer::none;
        case DialogKind::text_entry:
            return pad_pressed(player1_pad(), PadButton::start) ? Answer::first : Answer::none;
        case DialogKind::question: return choose_with_pad(2, pad_across, true);
        case DialogKind::three_way: return choose_with_pad(3, pad_down, false);
        case DialogKind::amount:
            if (global().backbut && pad_released(player1_pad(), PadButton::b)) return Answer::second;
            return answers_with(PadButton::a) ? Answer::first : Answer::none;
    }
    return Answer::none;
}

Answer obj_HUD_message::read_back_key() const {
    const bool erases = kind == DialogKind::text_entry && global().platform != Platform::touch;
    if (erases || !global().backbut || !key_pressed(Key::backspace)) return Answer::none;
    // Back in the pause menu means resume, its first button; elsewhere it means the second answer,
    // which is no in a row of two.
    return kind == DialogKind::three_way ? Answer::first : Answer::second;
}

// Drawing

void obj_HUD_message::on_draw() {
    const PenScope plain({.font = font0});
    fill_rectangle(view(current_view()).box().grown(1), Colour::black, dark_alpha);
    // What follows must happen once a frame, or a split screen would dim twice as fast.
    if (current_view() != 0) return;

    global().ask_question = true;
    // The dimming goes from 0 to 0.6 in about six frames at 30 a second, and in about twelve at
    // 60.
    if (below(dark_alpha, full_dimming)) dark_alpha += scr_delta_ext(dimming_speed);
    draw_dialog();
    close_if_answered();

    const bool polls_itself = kind == DialogKind::notice || kind == DialogKind::three_way;
    // Polling after the close could put an answer into `vastaus` with no dialog left to own it. An
    // answer read here is acted on in a later frame, as the closing step has already run in this
    // one.
    if (!ended() && polls_itself && polled_in_frame != frame_number()) poll();
}

void obj_HUD_message::draw_dialog() {
    const Magnification to_usual_size(magnification() * shrinkage_to_fit(sprite_index));
    const bool text_entry = kind == DialogKind::text_entry;
    const Vec2 middle = centre();
    if (!text_entry || !message_string.empty()) draw_sprite(sprite_index, 0, middle.x, middle.y);
    const double prompt_y = (moved_view ? middle : view().centre()).y - 55;
    scr_text_outline_small(middle.x - 181, prompt_y, message_string);

    if (text_entry) draw_text_box();
    if (kind == DialogKind::amount) draw_amount_box();
    if (sprite_index != spr_gamepad_controller && !(text_entry && on_gamepad())) draw_buttons();
    if (text_entry && keyboard && global().platform != Platform::desktop && global().vastaus == Answer::none)
        keyboard->scr_draw_keyboard(view().bottom() - y_fix - keyboard_height, get_string_val,
                                    can_be_pressed());
}

void obj_HUD_message::draw_text_box() const {
    constexpr int text_box_frame = 1;
    const Vec2 middle = centre();
    draw_sprite(spr_promoted, text_box_frame, middle.x, middle.y);
    const PenScope centred({.font = font2, .halign = HAlign::centre, .valign = VAlign::middle});
    scr_text_outline_small(
        middle.x, middle.y + 30,
        password_write ? std::string(character_count(get_string_val), '*') : get_string_val);
}

void obj_HUD_message::draw_amount_box() const {
    constexpr int amount_box_frame = 2;
    const Vec2 middle = centre();
    draw_sprite(spr_promoted, amount_box_frame, middle.x, middle.y);
    const PenScope centred({.font = font2, .halign = HAlign::centre, .valign = VAlign::middle});
    draw_shadowed_text(middle.x, middle.y + 4, std::to_string(amount), Colour::white, 2);
}

void obj_HUD_message::draw_buttons() const {
    const bool chosen_by_pad = kind == DialogKind::question || kind == DialogKind::three_way;
    for (const Button& button : buttons()) {
        const Vec2 at = centre() + button.offset;
        const bool selected =
            pad_connected(player1_pad()) && static_cast<Answer>(global().selected_button) == button.answer;
        const bool held = kind == DialogKind::three_way && mouse_held() && under_mouse(button);
        if (on_gamepad() && chosen_by_pad && (selected || held))
            draw_sprite(spr_yeno, button_frame::highlight, at.x, at.y,
                        {.xscale = 1.3, .tint = Colour::black, .alpha = 0.6});
        if (on_gamepad() && kind == DialogKind::amount) {
            // The hint goes outside the button: with offsets of -60 and 60 it stands at -124 and
            // 124 from the centre.
            const PadButton hint = button.answer == Answer::first ? PadButton::a : PadButton::b;
            draw_sprite(spr_pad_buttons, static_cast<int>(hint), at.x + 64 * sign(button.offset.x), at.y);
        }
        draw_sprite(spr_yeno, button.frame, at.x, at.y);
    }
}

/// A question and an amount picker wait for their caller's next call instead.
void obj_HUD_message::close_if_answered() {
    if (global().vastaus == Answer::none || kind == DialogKind::question || kind == DialogKind::amount)
        return;
    // Closing here forestalls the caller's next call, in which `present` would have cleared the
    // flag, so the counter's flag is cleared directly.
    if (auto* counter = find<obj_level_counter>(); counter && kind == DialogKind::three_way)
        counter->ask = false;
    close_dialog();
}

}  // namespace vyx
