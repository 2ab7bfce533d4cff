/*
 * Keeps the typed name and password, and draws how the login is going. One prompt serves both
 * fields, and `name_or_id` tells where its text goes. The counter `visible_time` drives the
 * fading, and a value above `status_time` means that the player must press OK. hold_status
 * therefore has to follow the status it holds, because show resets the counter.
 */
#include "game/online/login.hpp"

#include <algorithm>
#include <cmath>

#include "assets/fonts.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/depths.hpp"
#include "game/core/globals.hpp"
#include "game/core/guard.hpp"
#include "game/core/ini_store.hpp"
#include "game/core/text.hpp"
#include "game/menus/widgets.hpp"
#include "wire/names.hpp"

namespace vyx {

namespace {

constexpr double ok_reach = 32;

}  // namespace

void obj_login::on_create() {
    depth = depths::panel;
    sprite_index = spr_fat_zombie;
    image_speed = 0.3;
    move_to(room().box().centre());
    name = scr_ini_read_string("rank", "name");
    player_id = scr_load_password("0");
    global().player_id = player_id;
}

bool obj_login::has_valid_name() const {
    return !name.empty() && character_count(name) <= wire::longest_player_name;
}

void obj_login::ask_name(std::string_view question) {
    name_or_id = Field::name;
    prompt.open(question, name);
}

void obj_login::ask_password(std::string_view question) {
    name_or_id = Field::password;
    // This also ends any wait for OK, since the counter is no longer above status_time.
    visible_time = status_time;
    prompt.open_for_password(question);
}

void obj_login::show(std::string_view text, Colour colour) {
    status = text;
    color = colour;
    visible_time = status_time;
}

void obj_login::on_step() {
    read_prompt();
    fade_status();
}

void obj_login::read_prompt() {
    const std::optional<std::string> text = prompt.poll();
    // One character other than a letter or digit discards the whole text, and the field keeps its
    // value. An empty text passes and clears the field.
    if (text && std::ranges::all_of(*text, wire::is_letter_or_digit))
        (name_or_id == Field::name ? name : player_id) = *text;
}

void obj_login::fade_status() {
    // White marks progress, which stays until it is replaced. A held status does not count down
    // either.
    if (status.empty() || color == Colour::white || waits_for_ok()) return;
    // From 60 the overlay stays at full strength down to 10, then fades: at 5 its alpha is 0.5.
    if (--visible_time <= 0) show_progress("");
}

/// After the step, so that the screen beneath has already left this press alone.
void obj_login::read_ok() {
    if (!waits_for_ok() || silent_mode || global().ask_question) return;
    const Vec2 offset = mouse() - ok_position();
    const bool clicked = mouse_pressed() && std::abs(offset.x) < ok_reach && std::abs(offset.y) < ok_reach;
    // Falling below status_time ends the hold, and fade_status clears a coloured status over the
    // next ten steps.
    if (clicked || pad_pressed(player1_pad(), PadButton::a)) visible_time = fade_time;
}

void obj_login::on_draw() {
    if (!status.empty()) silent_mode ? draw_silent_figure() : draw_overlay();
}

void obj_login::draw_overlay() const {
    // The raw value starts at 60 / 10 = 6, so it is capped.
    const double alpha = std::min(status_alpha(), 1.0);
    draw_black_cover(0.6);
    const PenScope lettering(
        {.alpha = alpha, .font = font_menu, .halign = HAlign::centre, .valign = VAlign::middle});
    // Half the text's height plus a margin, so the band grows with the lines of the status.
    const double reach = text_height(status) / 2 + 14;
    draw_sprite_stretched(spr_status_band, 0, {0, y - reach, room().width, y + reach}, Colour::white, alpha);
    scr_text_outline_small(x, y, status, Colour::black, color);
    if (!waits_for_ok()) return;

    const Vec2 ok = ok_position();
    draw_sprite(spr_status_button, 0, ok.x, ok.y);
    scr_text_outline_small(ok.x, ok.y, "OK");
    if (on_gamepad()) draw_pad_hint(PadButton::a, ok - Vec2{48, 0});
}

void obj_login::draw_silent_figure() const {
    constexpr Vec2 place{48, 42};
    draw_sprite(sprite_index, image_index, place.x, place.y, {.tint = color, .alpha = status_alpha()});
    const PenScope lettering({.alpha = status_alpha(), .font = mainosfont, .halign = HAlign::centre});
    scr_text_outline_small(place.x, place.y + 36, silent_text);
}

}  // namespace vyx
