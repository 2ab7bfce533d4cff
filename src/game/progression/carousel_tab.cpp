/*
 * Turns and draws an endless column of icons, leaving the icons themselves and the answer to a
 * click to the derived tab. Pointer input starts a drag, works the arrows or ends as a click. A
 * turn is noted first and changes `current` when its alarm runs out. Without a drag, each step
 * eases the column back to rest.
 */
#include "game/progression/carousel_tab.hpp"

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/haptics.hpp"
#include "game/core/sound.hpp"
#include "game/menus/widgets.hpp"
#include "game/progression/tab_drawing.hpp"

namespace vyx {

namespace {

constexpr double column_x = -32;  ///< From the tab's x.
constexpr double drag_to_turn = 40;
constexpr double drag_gap = 45;
constexpr double pull_per_scale = 200;

}  // namespace

void CarouselTab::on_create() {
    Tab::on_create();
    y += 32;
}

void CarouselTab::on_step() {
    Tab::on_step();
    // A tap is recognised on release from the drag's data, so `read_pointer` has to run before
    // this reset.
    if (!takes_input() || !mouse_held()) drag.reset();
    if (!drag) relax();
}

void CarouselTab::turn(int way) {
    turning = way;
    turn_due.set(1);
}

void CarouselTab::finish_turn() {
    // With five items, a step forward from 4 arrives at 0.
    current = wrap_frame(current + turning, count);
}

int CarouselTab::read_pad_step() {
    const int step = stick.read_down();
    if (step != 0) {
        play_click();
        scr_vibration(Haptic::knock);
    }
    return step;
}

// The pointer

bool CarouselTab::pointer_in_column(double top, double bottom) const {
    // The sides follow the tab's x, but top and bottom are fixed heights that don't move with it.
    return Box{x + column_x - 20, top, x + column_x + 20, bottom}.contains(mouse());
}

void CarouselTab::read_pointer() {
    constexpr double drag_reach = 170;
    if (mouse_pressed() && mouse().x < x + 64 && distance_between(mouse(), position()) < drag_reach)
        drag = Drag{.anchor = mouse()};
    if (drag && mouse_held()) follow_drag();
    // A drag that has turned the column ends here, so its release is not also taken for a click.
    if ((drag && drag->turned) || read_arrows()) return;
    if (mouse_released()) on_click(drag_was_tap() && pointer_in_column(142, 208));
}

bool CarouselTab::read_arrows() {
    if (global().platform == Platform::touch || !clicked(arrows)) return false;
    const int way = pointer_in_column(117, 140) ? -1 : pointer_in_column(212, 234) ? 1 : 0;
    if (way == 0) return false;
    play_click();
    turn(way);
    return true;
}

void CarouselTab::follow_drag() {
    ++drag->frames;
    pull = mouse().y - drag->anchor.y;
    gap_above = drag_gap - pull;
    gap_below = drag_gap + pull;
    if (std::abs(pull) <= drag_to_turn) return;
    play_click();
    // Pulling down brings the previous item: a pull of 41 gives a turn of -1.
    turn(-sign(pull));
    // Measuring starts afresh here, so a long drag turns once more for every further pull beyond
    // 40.
    drag->anchor.y = mouse().y;
    drag->turned = true;
}

bool CarouselTab::drag_was_tap() const {
    return drag && is_tap(drag->frames, mouse() - drag->anchor);
}

void CarouselTab::relax() {
    // Halves the pull and brings each gap halfway to its rest of 35, so 65 becomes 50.
    pull = round_even(pull / 2);
    gap_above = round_even((gap_above + rest_gap) / 2);
    gap_below = round_even((gap_below + rest_gap) / 2);
}

// Drawing

void CarouselTab::draw_carousel(bool has_pad) const {
    const Vec2 centre{x + column_x, y};
    draw_sprite(spr_carousel_well, 0, centre.x, centre.y);
    draw_neighbours(-1, gap_above);
    draw_neighbours(1, gap_below);
    // A pull of 40 gives 0.2, which draws the current icon at scale 0.8 and alpha 0.5.
    const double shrink = drag ? std::abs(pull) / pull_per_scale : 0;
    draw_item(current, centre + Vec2{0, pull}, scaled(1 - shrink, Colour::white, drag ? 0.7 - shrink : 1));
    if (global().platform != Platform::desktop && !has_pad) return;
    for (const int way : {-1, 1}) draw_scroll_arrow(centre + Vec2{0, 48.0 * way}, way);
}

void CarouselTab::draw_neighbours(int way, double gap) const {
    // The neighbour being pulled towards the centre grows: at a pull of 40 the upper one has 0.9
    // and the lower 0.5.
    const double scale = 0.7 - (drag ? way * pull / pull_per_scale : 0);
    const Vec2 near{x + column_x - gap / 10, y + way * gap};
    // The outer icon goes first, so that the nearer one covers it where they overlap.
    draw_item(wrap_frame(current + 2 * way, count), near + Vec2{0, 40.0 * way},
              scaled(scale * 2 / 3, Colour::grey, scale / 2));
    draw_item(wrap_frame(current + way, count), near + Vec2{0, way > 0 ? next_drop : 0},
              scaled(scale, Colour::grey, scale));
}

}  // namespace vyx
