/*
 * Moves the pad's highlight over the rows of the current lobby page. take() brings the focus in
 * from the menu buttons, move() shifts it by at most one step a call, and a push past the bottom
 * can hand it back. The page is asked for its row counts each time, since they can change between
 * calls. All stick input goes through one latch, so a held stick counts once.
 */
#include "game/multiplayer/lobby/pad_focus.hpp"

#include <algorithm>

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/globals.hpp"
#include "game/core/sound.hpp"
#include "game/menus/menu_button.hpp"

namespace vyx {

bool PadFocus::take(const LobbyPage& page) {
    for (const LobbyColumn side : {LobbyColumn::settings, LobbyColumn::list}) {
        if (page.rows(side) == 0) continue;
        item = {side, page.rows(side) - 1};
        // A stick that is still held from reaching the page must not move the focus on at once.
        gp_stick.disarm();
        return true;
    }
    return false;
}

int PadFocus::push(const PadLine& line) {
    const int pad = player1_pad();
    // Both axes must be at rest, so rolling the stick from down to sideways is not a second push.
    gp_stick.rearm(pad_across.centred(pad) && pad_down.centred(pad));
    const int step = gp_stick.ready() ? firm_push(line, pad) : line.press(pad);
    if (step != 0) gp_stick.disarm();
    return step;
}

void PadFocus::move(LobbyPage& page) {
    if (!item) return;
    keep_on_page(page);
    if (const int step = push(pad_down); step != 0) return move_along(page, step);
    if (const int step = push(pad_across); step != 0) move_across(page, step);
}

/// Games come and go, and so do pages. Every page has at least one column that is not empty.
void PadFocus::keep_on_page(const LobbyPage& page) {
    if (page.rows(item->column) == 0)
        item = {item->column == LobbyColumn::list ? LobbyColumn::settings : LobbyColumn::list, 0};
    // If the focus is on row 4 and the list shrinks to three rows, it lands on row 2.
    item->row = std::min(item->row, page.rows(item->column) - 1);
}

void PadFocus::move_along(LobbyPage& page, int step) {
    play_click();
    const int row = item->row + step;
    if (row >= 0 && row < page.rows(item->column)) {
        // Past either end of a list that scrolls, the focus stays on its row and the content moves
        // under it. Elsewhere a push past the bottom goes to the menu, and one past the top
        // changes nothing.
        item->row = row;
    } else if (item->column == LobbyColumn::list && page.scrolls()) {
        page.scroll(step);
    } else if (step > 0) {
        give_to_menu();
    }
}

void PadFocus::move_across(const LobbyPage& page, int step) {
    const LobbyColumn side = step < 0 ? LobbyColumn::list : LobbyColumn::settings;
    if (page.rows(side) == 0) return;
    play_click();
    item = {side, 0};
}

void PadFocus::give_to_menu() {
    release();
    focus_menu_button({room().width - 64, room().height / 2});
}

void PadFocus::press(LobbyPage& page) const {
    // The page may have lost rows since the last move(), so the item is checked again before the
    // page is asked about it.
    if (is_on(page) && page.can_be_chosen(*item)) page.choose(*item);
}

void PadFocus::draw_highlight(const LobbyPage& page) const {
    if (is_on(page)) draw_sprite_stretched(spr_lobby_focus, 0, page.plate_of(*item).grown(3));
}

void PadFocus::draw_hint(const LobbyPage& page) const {
    if (!is_on(page) || !page.can_be_chosen(*item)) return;
    const Box plate = page.plate_of(*item);
    const double x = item->column == LobbyColumn::list ? plate.right + 14 : plate.left - 14;
    draw_pad_hint(PadButton::a, {x, plate.centre().y});
}

}  // namespace vyx
