/*
 * Runs the cloud account's screen, with a page each to log in, log out and register. Every step
 * reads input, fades between pages and polls two dialogs, the logout question and the retyped
 * password. What has been typed lives in `obj_login`, and `obj_login_button` sends it, so both
 * must be in the room for a login or a registration to go out. Registering takes two stages: the
 * retyped password must match, then an alarm calls `sign_up`.
 */
#include "game/online/login_screen.hpp"

#include <array>

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/dialog.hpp"
#include "game/core/globals.hpp"
#include "game/core/guard.hpp"
#include "game/core/profile.hpp"
#include "game/core/sound.hpp"
#include "game/core/text.hpp"
#include "game/online/login.hpp"
#include "game/online/login_driver.hpp"
#include "wire/names.hpp"

namespace vyx {

namespace {

// Indexed by `cur_page()`, so the order must agree with the two page constants below. The same
// text labels the page's last row.
constexpr std::array<std::string_view, 3> page_names{"LOGIN", "LOGOUT", "REGISTER"};
constexpr int login_page = 0;
constexpr int logout_page = 1;

// The rows of the other two pages.
constexpr int name_row = 1;
constexpr int password_row = 2;
constexpr int submit_row = 3;

void log_out() {
    global().online_status = false;
    scr_save_password("");
    global().rank_name = wire::guest_name;
    scr_reset_profile();
}

}  // namespace

std::span<const std::string_view> obj_login_room::tab_names() const {
    return page_names;
}

// Rows count from 1, so the number of the last row is also the count. `on_draw` relies on this to
// place the page's button.
int obj_login_room::row_count() {
    return cur_page() == logout_page ? 1 : submit_row;
}

void obj_login_room::on_step() {
    auto* login = find<obj_login>();
    if (!login) return;
    // Input stops while a question is up, but the polls below must go on, since they collect the
    // answer.
    if (!global().ask_question) {
        read_pointer();
        if (on_gamepad() && !login->waits_for_ok()) read_pad();
    }
    fade_between_pages();
    // The poll is empty until the answer comes, so neither an open question nor a "no" logs out.
    if (ask.poll("Are you sure you want to logout?") == true) log_out();
    check_retyped_password(*login);
}

void obj_login_room::run_row(int row) {
    auto* login = find<obj_login>();
    if (!login) return;
    if (cur_page() == logout_page) return ask_to_log_out();
    cur_page() == login_page ? run_login_row(row, *login) : run_register_row(row, *login);
}

void obj_login_room::run_login_row(int row, obj_login& login) {
    if (row == name_row) {
        play_click();
        login.ask_name();
    } else if (row == password_row) {
        login.ask_password();
    } else if (auto* driver = find<obj_login_button>()) {
        driver->log_in();
    }
}

void obj_login_room::ask_to_log_out() {
    play_click();
    if (global().online_status) {
        // Raising just sets a flag. `on_step` shows the question and acts on the answer.
        ask.raise();
    } else {
        scr_show_message("You are not even logged in!");
    }
}

void obj_login_room::run_register_row(int row, obj_login& login) {
    if (row == name_row) {
        login.ask_name(
            "What's your username?#(Must be under 10 characters and not contain#any special symbols)");
    } else if (row == password_row) {
        login.ask_password(
            "What's your password?#(Must be 4-30 characters long and not contain#any special symbols)");
    } else if (global().online_status) {
        scr_show_message("You need to be logged out first!");
    } else {
        // Nothing is sent yet: `check_retyped_password` carries on once the prompt closes.
        ask_password.open_for_password("Please retype your password:");
    }
}

void obj_login_room::check_retyped_password(obj_login& login) {
    const std::optional<std::string> retyped = ask_password.poll();
    if (!retyped) return;
    if (*retyped == login.player_id) return signing_up.set(1);
    login.show_error("Invalid password!");
    login.hold_status();
}

void obj_login_room::sign_up() {
    auto* login = find<obj_login>();
    auto* driver = find<obj_login_button>();
    // The driver returns false when a length is not valid, so the message below appears in that
    // case alone. With either entity gone, nothing happens.
    if (!login || !driver || driver->sign_up()) return;
    login->show_error("#Name must be under 10 characters long#Password must be from 4-30 characters!");
    login->hold_status();
}

void obj_login_room::on_draw() {
    draw_sprite(spr_cloud_emblem, global().online_status ? 1 : 0, room().width / 2,
                (row_box(submit_row).bottom + room().height) / 2 - 24);
    draw_tabs();
    if (const auto* login = find<obj_login>(); login && cur_page() != logout_page) {
        draw_value_row(name_row, "USERNAME:", login->has_valid_name() ? login->name : "");
        draw_value_row(password_row, "PASSWORD:", login->player_id.size() > 4 ? "****" : "");
    }
    draw_labelled_row(row_count(), page_names[cur_page()], HAlign::centre);
}

void obj_login_room::draw_value_row(int number, std::string_view label, std::string_view value) const {
    draw_labelled_row(number, label, HAlign::left);
    // Keeps the change of alignment below from reaching later drawing.
    const PenScope lettering(row_pen());
    pen().halign = HAlign::right;
    const Box box = row_box(number);
    scr_text_outline_small(box.right - 8, box.centre().y, value, Colour::black, row_colour(number));
}

}  // namespace vyx
