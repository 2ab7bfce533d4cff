#include "game/menus/options_screen.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/sound.hpp"
#include "game/core/text.hpp"
#include "game/menus/settings.hpp"
#include "game/menus/widgets.hpp"

namespace vyx {

namespace {

constexpr std::array<std::string_view, option_page_count> tab_names{"GENERAL", "CONTROLS", "PROFILE",
                                                                    "AUDIO  "};
constexpr double scheme_spread = 86;  ///< From the room's centre to that of either picture.

bool on_gamepad() {
    return global().platform == Platform::gamepad;
}

Box tab_box(int index) {
    const double width = room().width / option_page_count;
    return {index * width, 14, (index + 1) * width, 42};
}

Box row_box(int number) {
    return Box{-128, -14, 128, 14}.moved({room().width / 2, 32.0 + 32 * number});
}

/// Where a slider's lower (-1) or raise (1) button stands.
double slider_button_x(int direction) {
    return room().width / 2.3 + (direction < 0 ? 40 : 134);
}

int slider_button_pointed_at() {
    for (const int direction : {-1, 1}) {
        if (std::abs(mouse().x - slider_button_x(direction)) < 12) return direction;
    }
    return 0;
}

void draw_wedge(Vec2 tip, double fraction, Colour colour) {
    pen().colour = colour;
    fill_triangle(tip, tip + Vec2{66, 0} * fraction, tip + Vec2{66, -20} * fraction);
}

void draw_slider(double y, double gain) {
    const double left = room().width / 2.3;
    const Vec2 tip{left + 54, y + 10};
    draw_wedge(tip + Vec2{-3.5, 0.7}, 1.065, Colour::black);
    draw_wedge(tip, 1, Colour::grey);
    draw_wedge(tip, gain, mix(Colour::green, Colour::lime, 0.4));
    pen().halign = HAlign::centre;
    scr_text_outline_small(left + 92, y, fmt::format("{}%", round_even(gain * 100)));
    if (on_gamepad()) return;
    draw_sprite(spr_small_menu_buttons, small_button::less, slider_button_x(-1), y, {.alpha = pen().alpha});
    draw_sprite(spr_small_menu_buttons, small_button::more, slider_button_x(1), y, {.alpha = pen().alpha});
}

void draw_check_box(const Box& row, double frame) {
    pen().colour = Colour::black;
    draw_line({row.right - 32, row.top}, {row.right - 32, row.bottom});
    draw_sprite(spr_settings_thick, frame, row.right - 16, row.centre().y, {.alpha = pen().alpha});
}

/// `heading` is -1 for up and 1 for down.
void draw_arrowhead(Vec2 at, int heading, Colour colour) {
    pen().colour = colour;
    fill_triangle(at + Vec2{-32, -8.0 * heading}, at + Vec2{32, -8.0 * heading}, at + Vec2{0, 8.0 * heading});
}

}  // namespace

// Pages and rows

int obj_settings_room::row_count() {
    return static_cast<int>(option_rows(cur_page, *this).size());
}

void obj_settings_room::turn_to(OptionPage chosen) {
    play_click();
    page = chosen;
    turn_page = true;
}

void obj_settings_room::turn_by(int step) {
    turn_to(static_cast<OptionPage>(wrap_frame(static_cast<int>(page) + step, option_page_count)));
}

void obj_settings_room::fade_between_pages() {
    page_turn_alpha = std::clamp(page_turn_alpha + (turn_page ? -0.2 : 0.2), 0.0, 1.0);
    if (!turn_page || above(page_turn_alpha, 0)) return;
    cur_page = page;
    turn_page = false;
    option_scroll = 0;
    selected_option = std::min(selected_option, row_count());
}

void obj_settings_room::press_row(int row, int direction) {
    button_pressed = row;
    nudge = direction;
    pressing.set(1);
}

void obj_settings_room::run_pressed_row() {
    const auto rows = option_rows(cur_page, *this);
    if (global().ask_question || turn_page || button_pressed > std::ssize(rows)) return;
    rows[button_pressed - 1].press(nudge);
}

// Input

void obj_settings_room::on_step() {
    if (!global().ask_question) read_pointer();
    if (capture && !capture->step()) capture.reset();
    fade_between_pages();
    if (on_gamepad() && !global().ask_question) read_pad();
}

void obj_settings_room::read_pointer() {
    const int rows = row_count();
    int pointed_at = tab_bar;
    for (int row = 1; row <= rows; ++row) {
        if (row_box(row).contains(mouse())) pointed_at = row;
    }
    if (!on_gamepad()) selected_option = global().platform == Platform::touch ? tab_bar : pointed_at;
    if (!mouse_pressed()) return;

    if (pointed_at != tab_bar && at_least(page_turn_alpha, 1))
        press_row(pointed_at, slider_button_pointed_at());
    const int tab = std::clamp(floor_int(mouse().x / tab_box(0).width()), 0, option_page_count - 1);
    if (mouse().y < 46 && static_cast<OptionPage>(tab) != page) turn_to(static_cast<OptionPage>(tab));
    if (shows_scheme_pictures()) read_scheme_pictures();
}

bool obj_settings_room::shows_scheme_pictures() const {
    return cur_page == OptionPage::controls && global().platform == Platform::touch;
}

void obj_settings_room::read_scheme_pictures() {
    const Vec2 at = mouse() - room().box().centre();
    if (std::abs(at.y) >= 32) return;
    const bool on_a_picture = std::abs(std::abs(at.x) - scheme_spread) < 64;
    if (on_a_picture) play_click();
    const ControlScheme pointed_at = at.x < 0 ? ControlScheme::fixed : ControlScheme::floating;
    choose_control_scheme(on_a_picture ? pointed_at : global().control_scheme);
}

void obj_settings_room::read_pad() {
    const int pad = player1_pad();
    int across = pad_across.press(pad);
    int down = pad_down.press(pad);
    if (across != 0 && cur_page == OptionPage::audio && selected_option != tab_bar)
        press_row(selected_option, across);

    if (pad_across.centred(pad) && pad_down.centred(pad)) {
        tatti_can = true;
    } else if (std::exchange(tatti_can, false)) {
        across = pad_across.stick_push(pad);
        down = across == 0 ? pad_down.stick_push(pad) : 0;
    }
    if (across != 0 && selected_option == tab_bar) (across < 0 ? turning_back : turning_on).set(1);
    if (down != 0) move_focus(down);
    if (pad_pressed(pad, PadButton::a))
        selected_option == tab_bar ? move_focus(1) : press_row(selected_option, 0);
}

void obj_settings_room::move_focus(int step) {
    const int next = selected_option + step;
    if (next < tab_bar || next > row_count()) return;
    selected_option = next;
    play_click();
}

// Drawing

void obj_settings_room::on_draw() {
    draw_tabs();
    int number = 0;
    for (const OptionRow& row : option_rows(cur_page, *this)) draw_row(++number, row);
    if (shows_scheme_pictures()) draw_scheme_pictures();
}

void obj_settings_room::draw_tabs() const {
    const PenScope lettering({.font = font_menu, .halign = HAlign::centre, .valign = VAlign::middle});
    for (int index = 0; index < option_page_count; ++index) {
        const bool chosen = static_cast<OptionPage>(index) == page;
        const bool out_of_reach = !chosen && on_gamepad() && selected_option != tab_bar;
        const Box tab = tab_box(index);
        draw_menu_box(tab, chosen ? 0.8 : 1.3 - page_turn_alpha);
        if (chosen) fill_rectangle({tab.left, tab.bottom - 2, tab.right, tab.bottom}, Colour::lime, 0.7);
        scr_text_outline_small(tab.centre().x, tab.centre().y, tab_names[index],
                               chosen ? Colour::green : Colour::black,
                               out_of_reach ? Colour::grey : Colour::white);
    }
}

void obj_settings_room::draw_row(int number, const OptionRow& row) const {
    const bool highlighted = number == selected_option;
    const Box box = row_box(number);
    const Vec2 middle = box.centre();
    const double swell = highlighted ? 16 : 0;
    draw_menu_box({box.left - swell, box.top, box.right + swell, box.bottom}, page_turn_alpha / 1.4,
                  page_turn_alpha);

    const bool centred = cur_page == OptionPage::profile;
    const bool out_of_reach = on_gamepad() && selected_option == tab_bar;
    const Colour colour = highlighted ? Colour::lime : out_of_reach ? Colour::grey : Colour::white;
    const PenScope lettering({.alpha = page_turn_alpha,
                              .font = font_menu,
                              .halign = centred ? HAlign::centre : HAlign::left,
                              .valign = VAlign::middle});
    scr_text_outline_small(centred ? middle.x : box.left + 8, middle.y, row.label, Colour::black, colour);

    const Colour arrow_colour = highlighted ? Colour::lime : Colour::grey;
    switch (row.type) {
        case OptionType::toggle: draw_check_box(box, row.level); break;
        case OptionType::slider: draw_slider(middle.y, row.level); break;
        case OptionType::arrow_up: draw_arrowhead(middle, -1, arrow_colour); break;
        case OptionType::arrow_down: draw_arrowhead(middle, 1, arrow_colour); break;
        case OptionType::value:
            pen().halign = HAlign::centre;
            scr_text_outline_small(middle.x + 82, middle.y, row.value, Colour::black, colour);
            break;
        case OptionType::button: break;
    }
}

void obj_settings_room::draw_scheme_pictures() const {
    const Vec2 middle = room().box().centre();
    for (const ControlScheme scheme : {ControlScheme::fixed, ControlScheme::floating}) {
        const bool left = scheme == ControlScheme::fixed;
        const double scale = scheme == global().control_scheme ? 1 : 0.75;
        draw_sprite(spr_control_schemes, left ? 0 : 1, middle.x + (left ? -scheme_spread : scheme_spread),
                    middle.y, {.xscale = scale, .yscale = scale, .alpha = page_turn_alpha});
    }
}

}  // namespace vyx
