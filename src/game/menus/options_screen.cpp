/*
 * Drives the options screen: input becomes a row number and a nudge, and the matching row from
 * `option_rows` does the work. The rows are fetched anew for counting, pressing and drawing, so
 * all three agree with the settings of the moment. While a question is open, pointer and pad are
 * ignored, but the page fade and a running key capture go on. On touch devices the controls page
 * also shows two pictures for choosing a scheme.
 */
#include "game/menus/options_screen.hpp"

#include <array>
#include <cmath>

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/sound.hpp"
#include "game/core/text.hpp"
#include "game/menus/settings.hpp"
#include "game/menus/widgets.hpp"

namespace vyx {

namespace {

// In the order of `OptionPage`, because `shown` casts the page's number to that enum.
constexpr std::array<std::string_view, option_page_count> page_names{"GENERAL", "CONTROLS", "PROFILE",
                                                                     "AUDIO  "};
constexpr double scheme_spread = 86;  ///< From the room's centre to that of either picture.

/// Where a slider's row begins: a little left of the middle.
double slider_left() {
    return room().width / 2.3;
}

/// Where a slider's lower (-1) or raise (1) button stands.
double slider_button_x(int direction) {
    return slider_left() + (direction < 0 ? 40 : 134);
}

// Tests only the distance across, not the height, so it doesn't tell which row is meant. That does
// no harm on other rows, since they ignore the nudge. The zones run from 28 to 52 and from 122 to
// 146 past the slider's left, and anywhere else gives 0.
int slider_button_pointed_at() {
    for (const int direction : {-1, 1}) {
        if (std::abs(mouse().x - slider_button_x(direction)) < 12) return direction;
    }
    return 0;
}

// The fraction scales length and height together, so a partly filled wedge keeps the slope of the
// full one: 0.5 gives 33 by 10.
void draw_wedge(Vec2 tip, double fraction, Colour colour) {
    pen().colour = colour;
    fill_triangle(tip, tip + Vec2{66, 0} * fraction, tip + Vec2{66, -20} * fraction);
}

void draw_slider(double y, double gain) {
    const double left = slider_left();
    const Vec2 tip{left + 54, y + 10};
    // Slightly larger and shifted, it stays visible around the grey wedge as an outline. The
    // coloured part must come last to cover the grey up to the gain.
    draw_wedge(tip + Vec2{-3.5, 0.7}, 1.065, Colour::black);
    draw_wedge(tip, 1, Colour::grey);
    draw_wedge(tip, gain, mix(Colour::green, Colour::lime, 0.4));
    pen().halign = HAlign::centre;
    scr_text_outline_small(left + 92, y, fmt::format("{}%", round_even(gain * 100)));
    // A pad changes the gain by its sideways direction, so the two buttons are left out.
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
    // The heading turns the triangle over by its sign: for -1 the base lies 8 below the middle and
    // the tip 8 above.
    fill_triangle(at + Vec2{-32, -8.0 * heading}, at + Vec2{32, -8.0 * heading}, at + Vec2{0, 8.0 * heading});
}

}  // namespace

std::span<const std::string_view> obj_settings_room::tab_names() const {
    return page_names;
}

int obj_settings_room::row_count() {
    return static_cast<int>(option_rows(shown(), *this).size());
}

void obj_settings_room::run_row(int row) {
    // Rows count from 1, and the number must lie within the current page, as it isn't checked
    // here. The fetched list lives until the press returns, so the press may change the scroll
    // position without pulling the row from under itself.
    option_rows(shown(), *this)[row - 1].press(nudge);
}

// Input

void obj_settings_room::on_step() {
    if (!global().ask_question) {
        read_pointer();
        if (mouse_pressed()) nudge = slider_button_pointed_at();
        if (mouse_pressed() && shows_scheme_pictures()) read_scheme_pictures();
    }
    // Stepped even while a question is open; it is dropped once `step` returns false.
    if (capture && !capture->step()) capture.reset();
    fade_between_pages();
    if (on_gamepad() && !global().ask_question) {
        // Comes before `read_pad`, so that an A press has already cleared the nudge by then.
        read_slider_keys();
        read_pad();
    }
}

bool obj_settings_room::shows_scheme_pictures() const {
    return shown() == OptionPage::controls && global().platform == Platform::touch;
}

void obj_settings_room::read_scheme_pictures() {
    const Vec2 at = mouse() - room().box().centre();
    if (std::abs(at.y) >= 32) return;
    // Folding the two sides together tests both pictures at once: each covers 22 to 150 from the
    // centre. At -100 the distance is 14, a hit on the left one.
    const bool on_a_picture = std::abs(std::abs(at.x) - scheme_spread) < 64;
    if (on_a_picture) play_click();
    const ControlScheme pointed_at = at.x < 0 ? ControlScheme::fixed : ControlScheme::floating;
    // A press in the gap or beyond the pictures passes the current scheme again, so the choice
    // stays as it was.
    choose_control_scheme(on_a_picture ? pointed_at : global().control_scheme);
}

void obj_settings_room::read_slider_keys() {
    const int across = pad_across.press(player1_pad());
    if (across != 0 && shown() == OptionPage::audio && selected_option != tab_bar) {
        // Must be set before `press_row`, since `run_row` hands it to the slider.
        nudge = across;
        press_row(selected_option);
    }
    if (pad_pressed(player1_pad(), PadButton::a)) nudge = 0;
}

// Drawing

void obj_settings_room::on_draw() {
    draw_tabs();
    int number = 0;
    // The number is raised before use, so the first row is 1, as in `run_row`.
    for (const OptionRow& row : option_rows(shown(), *this)) draw_row(++number, row);
    if (shows_scheme_pictures()) draw_scheme_pictures();
}

void obj_settings_room::draw_row(int number, const OptionRow& row) const {
    const PenScope lettering(row_pen());
    draw_labelled_row(number, row.label, shown() == OptionPage::profile ? HAlign::centre : HAlign::left);

    const Box box = row_box(number);
    const Vec2 middle = box.centre();
    const Colour arrow_colour = number == selected_option ? Colour::lime : Colour::grey;
    switch (row.type) {
        case OptionType::toggle: draw_check_box(box, row.level); break;
        case OptionType::slider: draw_slider(middle.y, row.level); break;
        case OptionType::arrow_up: draw_arrowhead(middle, -1, arrow_colour); break;
        case OptionType::arrow_down: draw_arrowhead(middle, 1, arrow_colour); break;
        case OptionType::value:
            pen().halign = HAlign::centre;
            // Stands right of the middle to leave room for the label, and takes the row's colour
            // so that it matches.
            scr_text_outline_small(middle.x + 82, middle.y, row.value, Colour::black, row_colour(number));
            break;
        case OptionType::button: break;
    }
}

void obj_settings_room::draw_scheme_pictures() const {
    const Vec2 middle = room().box().centre();
    for (const ControlScheme scheme : {ControlScheme::fixed, ControlScheme::floating}) {
        // The sides must agree with `read_scheme_pictures`, which takes a press left of the centre
        // as the fixed scheme.
        const bool left = scheme == ControlScheme::fixed;
        // The chosen scheme is drawn at full size and the other at three quarters. The zone for a
        // press is the same for both.
        const double scale = scheme == global().control_scheme ? 1 : 0.75;
        draw_sprite(spr_control_schemes, left ? 0 : 1, middle.x + (left ? -scheme_spread : scheme_spread),
                    middle.y, {.xscale = scale, .yscale = scale, .alpha = page_turn_alpha()});
    }
}

}  // namespace vyx
