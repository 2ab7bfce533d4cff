/*
 * Lays icons out in rows and turns clicks, stick steps and the A button into cursor moves, scrolls
 * and calls of act(). The rows shown follow from cur_row, and a scroll keeps the cursor among
 * them. Pointer tests use the resting places while drawing adds y_diff, so a sliding row already
 * takes clicks where it will stop.
 */
#include "game/progression/grid_tab.hpp"

#include <utility>

#include "engine/engine.hpp"
#include "game/core/sound.hpp"
#include "game/progression/tab_drawing.hpp"

namespace vyx {

namespace {

constexpr int rows_shown = 3;
constexpr int pitch = 48;

}  // namespace

// Layout

Vec2 GridTab::place_of(int index) const {
    // With 5 columns the middle one is column 0: index 7 gives 7 % 5 - 2 = 0, and row 1 when
    // cur_row is 0.
    const int column = index % rules.columns - rules.columns / 2;
    const int row = index / rules.columns - cur_row;
    return {x + middle + column * pitch, rules.first_row_y + row * pitch};
}

Vec2 GridTab::arrow_place(int way) const {
    return {x + middle, way < 0 ? 128 : room().height - 28};
}

int GridTab::first_shown() const {
    return cur_row * rules.columns;
}

int GridTab::last_shown() const {
    return std::min(first_shown() + rows_shown * rules.columns, rules.count) - 1;
}

std::optional<int> GridTab::icon_under_pointer() const {
    for (int index = first_shown(); index <= last_shown(); ++index) {
        if (rules.reach.moved(place_of(index)).contains(mouse())) return index;
    }
    return std::nullopt;
}

bool GridTab::can_scroll(int way) const {
    return way < 0 ? cur_row > 0 : last_shown() < rules.count - 1;
}

void GridTab::scroll(int way) {
    cur_row += way;
    // The offset puts the rows back where they stood before the scroll, and on_step() then halves
    // it: 48, 24, 12, 6.
    y_diff = way * pitch;
    cursor = std::clamp(cursor, first_shown(), last_shown());
}

// Input

void GridTab::on_step() {
    y_diff = round_even(y_diff / 2.0);
    Tab::on_step();
    // A press is forgotten when the tab loses focus or a dialog comes up, or a later release would
    // still act on it.
    if (!has_focus() || clerk.busy()) pressx = false;
}

void GridTab::read_pointer() {
    for (const int way : {-1, 1}) {
        const Box arrow = (way < 0 ? Box{-15, -8, 15, 14} : Box{-15, -11, 15, 11}).moved(arrow_place(way));
        if (!mouse_pressed() || !can_scroll(way) || !arrow.contains(mouse())) continue;
        play_click();
        return scroll(way);
    }
    const std::optional<int> icon = clicked(rules.pointer) ? icon_under_pointer() : std::nullopt;
    // The cursor moves even if the click goes no further: from 2, a click on 4 gives back 2 and
    // stops, and the next gives back 4 and can act.
    if (!icon || std::exchange(cursor, *icon) != *icon || !rules.acts) return;
    play_click();
    act(cursor);
}

void GridTab::read_pad() {
    // The pad may not move the cursor during the delay, since the act falls on whatever is under
    // it at the end.
    if (acting.running()) return;
    const auto [across, down] = stick.read_both();
    if (across != 0) move_cursor(across);
    if (down != 0) move_cursor(down * rules.columns);
    read_a_button();
}

void GridTab::read_a_button() {
    if (pad_tapped(PadButton::a)) pressx = true;
    if (!pressx || (rules.pad == Trigger::release && !pad_released(player1_pad(), PadButton::a))) return;
    pressx = false;
    rules.pad_delay > 0 ? acting.set(rules.pad_delay) : act(cursor);
}

// The tab may have been hidden, or a dialog opened, while the delay ran.
void GridTab::act_on_cursor() {
    if (takes_input()) act(cursor);
}

void GridTab::move_cursor(int by) {
    play_click();
    // A move off either end is refused, not shortened: with 17 icons in 5 columns, down from 13
    // would be 18, so the cursor stays.
    if (cursor + by < 0 || cursor + by >= rules.count) return;
    cursor += by;
    if (cursor < first_shown() || cursor > last_shown()) scroll(sign(by));
}

// Drawing

bool GridTab::lit(int index) const {
    const bool has_pointer = global().platform == Platform::desktop || mouse_held();
    return index == cursor || (has_pointer && takes_input() && icon_under_pointer() == index);
}

void GridTab::on_draw() {
    const Vec2 slide_left{0, static_cast<double>(y_diff)};
    for (int index = first_shown(); index <= last_shown(); ++index) {
        if (index != cursor) draw_icon(index, place_of(index) + slide_left);
    }
    draw_icon(cursor, place_of(cursor) + slide_left);
    for (const int way : {-1, 1}) {
        if (can_scroll(way) && within_reach()) draw_scroll_arrow(arrow_place(way), way);
    }
    draw_caption();
}

void GridTab::draw_name_and_text(std::string_view name, std::string_view text) const {
    draw_heading(x + middle, name);
    draw_description({x + middle, description_y}, text);
}

void GridTab::draw_emblem(SpriteId sheet, int index, Vec2 at, Colour tint) const {
    const double top = at.y - emblem_drop;
    if (lit(index)) draw_sprite(sheet, index, at.x, top - 4, scaled(1.2, Colour::lime, 0.8));
    if (index == cursor) {
        draw_sprite(sheet, index, at.x, top - 2, scaled(1.1));
    } else {
        draw_sprite(sheet, index, at.x, top, {.tint = tint, .alpha = 0.9});
    }
}

}  // namespace vyx
