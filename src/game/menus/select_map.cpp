/*
 * Runs a carousel of maps in which `image_index` is the entry on show; the title, the lock and the
 * pictures follow from it. Each step reads swipes and picks while input is allowed, then lets the
 * pictures slide back, puts the unlocking question and moves the carousel out of the way of an
 * open highscore table. The arrows are entities of their own, which look the carousel up and ask
 * for a turn that an alarm carries out. Once a map has been picked, `can_change` stays false and
 * no further turn or pick goes through.
 */
#include "game/menus/select_map.hpp"

#include <algorithm>
#include <cmath>

#include "assets/fonts.hpp"
#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/dialog.hpp"
#include "game/core/globals.hpp"
#include "game/core/haptics.hpp"
#include "game/core/ini_store.hpp"
#include "game/core/sound.hpp"
#include "game/core/text.hpp"
#include "game/editor/custom_maps.hpp"
#include "game/menus/button_creator.hpp"
#include "game/menus/widgets.hpp"
#include "game/online/highscores.hpp"
#include "game/progression/purchase.hpp"

namespace vyx {

namespace {

// The texts in `offer_unlock` and `draw_captions` spell this 10 out, so a new price has to be
// written there too.
constexpr int map_price = 10;
constexpr double arrow_distance = 160;

constexpr double swipe_band = 73;       ///< Above and below the centre line.
constexpr double swipe_length = 70;     ///< For each turn.
constexpr double pull_per_scale = 200;  ///< How far a drag pulls the pictures to grow or shrink them by 1.

double resting_height() {
    return room().height / 2;
}

// A room without a button creator has nothing to wait for and counts as faded in.
bool room_has_faded_in() {
    const auto* creator = find<obj_menu_button_creator>();
    return !creator || creator->faded_in();
}

void unlock_map(int map) {
    global().content_m[map] = true;
    scr_ini_write_real("content", fmt::format("map{}", map), 1);
}

}  // namespace

void obj_select_map::on_create() {
    depth = menu_depths::carousel;
    mask_index = spr_select_map;
    // The frame stands for the chosen entry, so it must not animate by itself.
    image_speed = 0;
    show_builtin_maps();
    create<obj_button_next>(x + arrow_distance, y);
    create<obj_button_next>(x - arrow_distance, y);
}

// The list

void obj_select_map::show_builtin_maps() {
    sprite_index = spr_select_map;
    image_index = 0;
    maps_number = std::ssize(builtin_maps) - 1;
    mapname = map_names.front();
}

// An empty list gives a `maps_number` of -1, which `draw_entry` and `choose_custom_map` check
// before they use an entry.
void obj_select_map::show_custom_maps(std::vector<SpriteId> pictures) {
    custom_pictures = std::move(pictures);
    sprite_index = spr_custom_map_frame;
    image_index = 0;
    maps_number = std::ssize(custom_pictures) - 1;
}

void obj_select_map::show_custom_picture(std::size_t entry, SpriteId picture) {
    if (entry < custom_pictures.size()) custom_pictures[entry] = picture;
}

void obj_select_map::show_arrows(bool shown) {
    for (obj_button_next& arrow : each<obj_button_next>()) arrow.visible = shown;
}

bool obj_select_map::shows_custom_maps() const {
    return sprite_index != spr_select_map;
}

int obj_select_map::current() const {
    return entry_beside(0);
}

// Wraps at both ends: with six maps, one past entry 5 is 0 and two before entry 0 is 4. The `max`
// keeps the count at 1 for an empty list.
int obj_select_map::entry_beside(int offset) const {
    return wrap_frame(image_index + offset, std::max(maps_number + 1, 1));
}

// The first built-in map and all custom maps are open without a purchase.
bool obj_select_map::locked() const {
    return !shows_custom_maps() && current() > 0 && !global().content_m[current()];
}

// The exact comparison works because `make_room_for_highscores` ends its way back on the resting
// height itself.
bool obj_select_map::takes_input() const {
    return !global().ask_question && y == resting_height();
}

void obj_select_map::turn(int step) {
    play_click();
    if (!can_change) return;
    alpha_back = 0;
    image_index = entry_beside(step);
}

// The step

void obj_select_map::on_step() {
    if (takes_input() && room_has_faded_in()) {
        swipe();
        read_picks();
    }
    // Halves the offset in each frame after the release: 70, 35, 18, 9, 4, 2, 1, 0. Rounding
    // halves to even is what takes the last 1 to 0.
    if (!drag) cur_x = round_even(cur_x / 2);
    if (ask) offer_unlock();
    if (at_most(alpha_back, 0.9)) alpha_back += 0.02;
    make_room_for_highscores();
    if (!shows_custom_maps()) mapname = map_names[current()];
}

void obj_select_map::swipe() {
    if (mouse_pressed() && distance_to(mouse()) < 3 && std::abs(mouse().y - y) < swipe_band)
        drag = Drag{mouse()};
    if (!drag || !mouse_held()) return;
    ++drag->timer;
    cur_x = mouse().x - drag->anchor.x;
    if (std::abs(cur_x) <= swipe_length || !can_change) return;
    // Pulling to the right brings in the entry on the left: a `cur_x` of 71 gives `turn(-1)`.
    turn(-sign(cur_x));
    // The next stretch is measured from here, so one long drag can turn several entries.
    drag->anchor.x = mouse().x;
    drag->timer = tap_frames;  // A quick flick ends near its new anchor, and is still no tap.
}

void obj_select_map::read_picks() {
    const bool tapped =
        drag && mouse_released() && under_mouse() && is_tap(drag->timer, mouse() - drag->anchor);
    const bool confirmed = can_use_gamepad && pad_pressed(global().controller, PadButton::a);
    if (tapped || confirmed) pick();
    // A pick by pad also ends a drag, or the release of the mouse could pick a second time.
    if (confirmed || !mouse_held()) drag.reset();
}

void obj_select_map::pick() {
    if (!can_change) return;
    if (locked()) return asking.set(1);
    scr_sound_play(snd_shotgun);
    shows_custom_maps() ? choose_custom_map() : scr_choose_map();
}

void obj_select_map::scr_choose_map() {
    can_change = false;
    fade_into_map(builtin_maps[current()]);
}

void obj_select_map::choose_custom_map() {
    // A failed load leaves `can_change` true, so the player can turn on or try again.
    if (maps_number < 0 || !stage_custom_map(mapname)) return load_failure.set(1);
    can_change = false;
    fade_into_map(room_editor_play);
}

void obj_select_map::report_load_failure() {
    scr_show_message("Unable to load the map!");
}

// Runs in each step while `ask` is set. Exactly 10 points are enough and leave 0; with 9 the
// message appears instead. If the entry on show is not locked, the request lapses without a word.
void obj_select_map::offer_unlock() {
    if (!locked() || global().vyx_points() < map_price) {
        ask = false;
        if (locked()) scr_show_message("Not enought (10) VYX-Points!");
        return;
    }
    const std::string question = fmt::format(
        "Are you sure you want to unlock this map? (COST: 10)#You would have {}  VYX-Points left after "
        "purchase?",
        global().vyx_points() - map_price);
    if (scr_show_question(question, ask) != Answer::first) return;
    close_dialog();
    ask = false;
    buy_with_vyx_points(map_price, [this] { unlock_map(current()); });
}

// `alpha` is left unclamped on purpose of symmetry: it falls and rises by equal steps along with
// `y`. From a resting height of 180, 34 steps lead to -92 and an `alpha` of -2.4, and 34 steps
// back restore both. Clamped at 0, it would come back too early and end above 1.
void obj_select_map::make_room_for_highscores() {
    constexpr double out_of_sight = -88;
    const bool table_open = exists<obj_highscores>();
    if (table_open && y > out_of_sight) {
        y -= 8;
        alpha -= 0.1;
    } else if (!table_open && y < resting_height()) {
        y = std::min(y + 8, resting_height());
        alpha += 0.1;
    }
}

// Drawing

void obj_select_map::on_draw() {
    // After a turn the backdrop starts at four times its size and unseen, then shrinks to about
    // 2.6 as it brightens.
    draw_entry(0, room().box().centre(), 4 - 1.5 * alpha_back, Colour::grey, alpha_back);
    draw_sprite_stretched(spr_carousel_shade, 0, room().box());
    draw_pictures();
    draw_captions();
}

void obj_select_map::draw_entry(int offset, Vec2 at, double scale, Colour tint, double opacity) const {
    if (maps_number < 0) return;
    const int entry = entry_beside(offset);
    draw_sprite(shows_custom_maps() ? custom_pictures[entry] : sprite_index, entry, at.x, at.y,
                {.xscale = scale, .yscale = scale, .tint = tint, .alpha = opacity});
}

void obj_select_map::draw_pictures() const {
    // The pictures move twice as far as the pointer. At a `cur_x` of 50 the pull is 0.25: the left
    // neighbour grows to 0.95, the right one shrinks to 0.45 and the middle one to 0.75. The outer
    // pictures are drawn first, so the nearer ones cover them.
    const double middle = x + 2 * cur_x;
    const double pull = drag ? cur_x / pull_per_scale : 0;
    for (const int side : {-1, 1}) {
        const double scale = 0.7 - side * pull;
        draw_entry(2 * side, {middle + side * 270, y}, scale / 1.5, Colour::grey, scale / 2);
        draw_entry(side, {middle + side * 180, y}, scale, Colour::grey, scale);
    }
    const double scale = 1 - std::abs(pull);
    const double opacity = drag ? 0.7 - std::abs(pull) : 1;
    draw_entry(0, {middle, y}, scale, Colour::white, opacity);
    if (shows_custom_maps())
        draw_sprite(sprite_index, 0, middle, y, {.xscale = scale, .yscale = scale, .alpha = opacity});
}

/// On a plate across the top of the large picture, which a long name outgrows.
void obj_select_map::draw_title() const {
    constexpr double least_scale = 1.2;
    const double top = y - 75;
    // Half the plate's width. A name 200 wide needs 200 * 1.2 / 2 + 18 = 138; a short one gets the
    // picture's half width plus 6.
    const double reach = std::max(text_width(mapname) * least_scale / 2 + 18, box().width() / 2 + 6);
    draw_menu_box({x - reach, top - 4, x + reach, top + 26}, alpha, alpha);

    // Rolled anew for each drawing, so the title trembles. The 18 spare units beside the text take
    // up its growth.
    const double jitter = random_real(2);
    const double scale = least_scale + jitter / 25;
    draw_text(x + jitter, top + jitter, mapname, {.xscale = scale, .yscale = scale, .angle = jitter});
}

void obj_select_map::draw_captions() const {
    const PenScope lettering({.alpha = alpha, .font = font_menu, .halign = HAlign::centre});
    draw_title();

    // Set after the title, which is placed by its top edge.
    pen().valign = VAlign::middle;
    if (locked()) {
        draw_sprite(spr_map_lock, 0, x, y, {.alpha = alpha});
        scr_text_size(x, y, "UNLOCK#(10 VYX-P)", 1.2);
    }
    if (in_challenge() && !shows_custom_maps()) {
        // The challenge cup not yet won, and over it the best one won on this map.
        for (const int frame : {0, global().cha[current()]})
            draw_sprite(spr_pokaali, frame, x, y + 96, {.alpha = alpha});
    }
    if (on_gamepad()) {
        const Vec2 at{x - 140, y + 96};
        draw_pad_hint(PadButton::a, at, alpha);
        pen().halign = HAlign::left;
        scr_text_size(at.x, at.y, "   SELECT", 1.2);
    }
}

// The arrows

void obj_button_next::on_create() {
    sprite_index = spr_button_next;
    image_speed = 0;
    image_alpha = 0;
    // The side of the room decides the direction, and the negative scale mirrors the picture for
    // the left arrow.
    step = x < room().width / 2 ? -1 : 1;
    image_xscale = step;
}

bool obj_button_next::ready() const {
    const auto* carousel = find<obj_select_map>();
    return carousel && carousel->takes_input() && at_least(image_alpha, 1);
}

void obj_button_next::press() {
    image_index = 1;
    if (ready()) find<obj_select_map>()->turn_soon(step);
}

void obj_button_next::on_input() {
    if (mouse_pressed() && under_mouse()) press();
    if (mouse_released()) {
        image_index = 0;
        scr_vibration(Haptic::knock);
    }
}

void obj_button_next::on_step() {
    if (on_gamepad() && visible) read_pad();
    image_alpha = fade_under_highscores(image_alpha);
}

void obj_button_next::read_pad() {
    if (pad_across.centred(player1_pad())) {
        tatti_change.rearm();
        image_index = 0;
    }
    const int push = firm_push(pad_across, player1_pad());
    // The latch is spent last, so a push made while the arrow is not ready isn't used up. Each
    // arrow has its own latch and spends it on pushes to either side, but only the matching one
    // presses.
    if (push == 0 || !ready() || !tatti_change.spend()) return;
    if (push == step) press();
}

}  // namespace vyx
