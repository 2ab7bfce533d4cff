/*
 * Turns pointer and pad input into a highlighted row, a row to run or a page to turn to. Presses
 * and the pad's page turns pass through alarms, so they take effect a frame later. `pages.chosen`
 * changes at once while the page on show follows in the fade, and the rows belong to the page on
 * show.
 */
#include "game/menus/tabbed_screen.hpp"

#include <algorithm>
#include <utility>

#include "assets/fonts.hpp"
#include "engine/engine.hpp"
#include "game/core/globals.hpp"
#include "game/core/sound.hpp"
#include "game/core/text.hpp"
#include "game/menus/widgets.hpp"

namespace vyx {

namespace {

// Ends between the tabs, which reach down to 42, and the first row, which begins at 50.
constexpr double tab_reach = 46;  ///< How far down a press still picks a tab.

}  // namespace

// Pages and rows

void TabbedScreen::turn_to(int chosen) {
    play_click();
    pages.turn_to(chosen);
}

void TabbedScreen::turn_by(int step) {
    // Counts from the chosen page, not the one on show, so quick turns add up. With three pages,
    // one past page 2 is page 0.
    turn_to(wrap_frame(pages.chosen + step, page_count()));
}

void TabbedScreen::fade_between_pages() {
    if (!pages.fade()) return;
    // Called before the clamp, so that a subclass can prepare the new page's rows. A focus on row
    // 6 moves to row 4 if the new page has only four.
    on_page_shown();
    selected_option = std::min(selected_option, row_count());
}

void TabbedScreen::press_row(int row) {
    button_pressed = row;
    pressing.set(1);
}

void TabbedScreen::run_pressed_row() {
    // Checked again here, because a dialog or a page turn may have begun since the press.
    if (!global().ask_question && !pages.turning && button_pressed <= row_count()) run_row(button_pressed);
}

// Input

void TabbedScreen::read_pointer() {
    const int rows = row_count();
    int pointed_at = tab_bar;
    for (int row = 1; row <= rows; ++row) {
        if (row_box(row).contains(mouse())) pointed_at = row;
    }
    // Touch has no hovering, so no row stays highlighted. With a pad in use, the mouse leaves the
    // focus alone.
    if (!on_gamepad()) selected_option = global().platform == Platform::touch ? tab_bar : pointed_at;
    if (!mouse_pressed()) return;

    if (pointed_at != tab_bar && at_least(page_turn_alpha(), 1)) press_row(pointed_at);
    // Only the x position picks the tab: with four tabs in a width of 640, 500 gives tab 3. The
    // clamp keeps a press on the far right edge in the last tab.
    const int tab = std::clamp(floor_int(mouse().x / tab_box(0).width()), 0, page_count() - 1);
    if (mouse().y < tab_reach && tab != pages.chosen) turn_to(tab);
}

void TabbedScreen::read_pad() {
    const int pad = player1_pad();
    int across = pad_across.press(pad);
    int down = pad_down.press(pad);
    if (pad_across.centred(pad) && pad_down.centred(pad)) {
        tatti_can.rearm();
    } else if (tatti_can.spend()) {
        across = pad_across.stick_push(pad);
        down = across == 0 ? pad_down.stick_push(pad) : 0;
    }
    if (across != 0 && selected_option == tab_bar) (across < 0 ? turning_back : turning_on).set(1);
    if (down != 0) move_focus(down);
    if (pad_pressed(pad, PadButton::a))
        selected_option == tab_bar ? move_focus(1) : press_row(selected_option);
}

void TabbedScreen::move_focus(int step) {
    const int next = selected_option + step;
    // The focus stops at both ends, without a click.
    if (next < tab_bar || next > row_count()) return;
    selected_option = next;
    play_click();
}

// Drawing

Box TabbedScreen::tab_box(int index) const {
    const double width = room().width / page_count();
    return {index * width, 14, (index + 1) * width, 42};
}

Box TabbedScreen::row_box(int number) {
    return Box{-128, -14, 128, 14}.moved({room().width / 2, 32.0 + 32 * number});
}

Colour TabbedScreen::row_colour(int number) const {
    if (number == selected_option) return Colour::lime;
    return on_gamepad() && selected_option == tab_bar ? Colour::grey : Colour::white;
}

Pen TabbedScreen::row_pen() const {
    return {.alpha = page_turn_alpha(), .font = font_menu, .valign = VAlign::middle};
}

void TabbedScreen::draw_tabs() const {
    const PenScope lettering({.font = font_menu, .halign = HAlign::centre, .valign = VAlign::middle});
    for (int index = 0; index < page_count(); ++index) {
        const bool chosen = index == pages.chosen;
        const bool out_of_reach = !chosen && on_gamepad() && selected_option != tab_bar;
        const Box tab = tab_box(index);
        // At rest the other tabs are filled at 0.3, and they grow denser while a page fades.
        draw_menu_box(tab, chosen ? 0.8 : 1.3 - page_turn_alpha());
        if (chosen) fill_rectangle({tab.left, tab.bottom - 2, tab.right, tab.bottom}, Colour::lime, 0.7);
        scr_text_outline_small(tab.centre().x, tab.centre().y, tab_names()[index],
                               chosen ? Colour::green : Colour::black,
                               out_of_reach ? Colour::grey : Colour::white);
    }
}

void TabbedScreen::draw_labelled_row(int number, std::string_view label, HAlign alignment) const {
    const Box box = row_box(number);
    // Only the drawing widens; the area that takes a press stays that of `row_box`.
    const double swell = number == selected_option ? 16 : 0;
    draw_menu_box({box.left - swell, box.top, box.right + swell, box.bottom}, page_turn_alpha() / 1.4,
                  page_turn_alpha());

    const PenScope lettering(row_pen());
    pen().halign = alignment;
    scr_text_outline_small(alignment == HAlign::centre ? box.centre().x : box.left + 8, box.centre().y, label,
                           Colour::black, row_colour(number));
}

}  // namespace vyx
