/*
 * Drives login, registration and the matching of the local profile with the cloud's. The buttons
 * share one obj_login for the typed text and the status, but each keeps its own requests, alarms
 * and account. A login goes from send_login through on_http to read_login_reply, which sets the
 * alarms that apply and compare the profiles. A registration hands the local profile to the new
 * account once the name is granted, then uploads it. Outside the login room the button is
 * invisible and the login can start by itself.
 */
#include "game/online/login_driver.hpp"

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/dialog.hpp"
#include "game/core/globals.hpp"
#include "game/core/guard.hpp"
#include "game/core/ini_store.hpp"
#include "game/core/profile.hpp"
#include "game/menus/widgets.hpp"
#include "game/multiplayer/lobby.hpp"
#include "game/online/login.hpp"
#include "wire/names.hpp"
#include "wire/web_paths.hpp"
#include "wire/web_replies.hpp"

namespace vyx {

namespace {

constexpr int patience = 150;  ///< Frames.
constexpr int most_retries = 5;

// time_out compares the status with this text to see whether a wait is still on show, so both must
// use the same constant.
constexpr std::string_view connecting = "Connecting. . .";
constexpr std::string_view connection_lost = "Connection error. . .";
constexpr std::string_view invalid_credentials = "Invalid username or password!";

void note_registered() {
    scr_ini_write_real("cloud", "registeration_status", 1);
}

}  // namespace

void obj_login_button::on_create() {
    depth = menu_depths::button;
    visible = in_room(room_login);
    sprite_index = spr_login_buttons;
    obj_login* present = find<obj_login>();
    // The first button makes the shared login, and later ones find it.
    login = present ? present : &create<obj_login>();
    login->show_progress("");
}

void obj_login_button::on_placed(const Directive& line) {
    button = static_cast<LoginButton>(line.whole("button", 0));
}

/// A phone's screen is lower than the room was laid out for.
void obj_login_button::on_room_start() {
    y = std::min(y, room().height - sprite_height());
}

void obj_login_button::on_step() {
    // An open question takes the presses, and an invisible button takes none.
    if (visible && !global().ask_question && mouse_pressed() && under_mouse()) press();
    ask_questions();
}

void obj_login_button::on_draw() {
    const double scale = under_mouse() && !global().ask_question ? 1.1 : 1;
    // The button's number is also its frame in the sprite.
    draw_sprite(sprite_index, static_cast<int>(button), x, y, {.xscale = scale, .yscale = scale});
}

void obj_login_button::press() {
    switch (button) {
        case LoginButton::name: login->ask_name(); break;
        case LoginButton::password: login->ask_password(); break;
        case LoginButton::log_in:
            // Another press while a reply is awaited would start a second login.
            if (!login_request.waiting()) log_in();
            break;
        case LoginButton::back: go_to_room(room_main_menu); break;
        case LoginButton::sign_up:
            // False means that the name or password broke the length rules and nothing was sent.
            if (send_registration(Method::get)) break;
            login->show_error(invalid_credentials);
            login->hold_status();
            break;
    }
}

void obj_login_button::on_http(const HttpReply& reply) {
    if (login_request.answered_by(reply)) read_login_reply(reply);
    if (registration.answered_by(reply)) read_registration_reply(reply);
}

// Logging in

void obj_login_button::start_waiting(std::string_view status) {
    login->show_progress(status);
    timing_out.set(patience);
}

std::string obj_login_button::connecting_text() const {
    // The first try shows no number, and the second ends in "[1]".
    return attempt == 0 ? std::string(connecting) : fmt::format("{}[{}]", connecting, attempt);
}

void obj_login_button::send_login() {
    // A login started by hand must not be followed by a retry left over from an earlier one.
    retrying.cancel();
    start_waiting(connecting_text());
    login_request.await(service_get(wire::web_path::cloud,
                                    {{"act", "login"}, {"pass", account.password}, {"name", account.name}}));
}

void obj_login_button::log_in() {
    if (login->player_id.empty() || !login->has_valid_name()) return login->show_error(invalid_credentials);
    attempt = 0;
    // The retries and the later steps use this copy, so typing in the meantime does not change the
    // account.
    account = login->typed();
    send_login();
}

void obj_login_button::log_in_automatically() {
    if (!device().network_connected()) return;
    const std::string password = scr_load_password("");
    // Once online, only silent mode logs in again.
    if (!password.empty() && (!global().online_status || login->silent_mode)) {
        if (!login->has_valid_name()) return login->show_error("Incorrect username or password length!");
        attempt = 0;
        account = {login->name, password};
        send_login();
    } else if (password.size() < wire::shortest_password) {
        offer_registration();
    }
}

void obj_login_button::offer_registration() {
    if (scr_ini_read_int("cloud_test", "ask_to_register", 1) != 1) return;
    // Written before the question is raised, so it is offered once even if the player never
    // answers.
    scr_ini_write_real("cloud_test", "ask_to_register", 0);
    ask_to_register.raise();
}

void obj_login_button::time_out() {
    // If another status has replaced the connecting text, the wait is left alone.
    if (login_request.waiting() && (login->status == connecting || login->status == connecting_text())) {
        // The old request is dropped first, so that a late reply to it is not taken for the answer
        // to the retry.
        login_request.give_up();
        // `attempt` counts the retries: with 5 allowed, the login is sent up to six times before
        // the final message.
        if (attempt < most_retries) {
            ++attempt;
            retrying.set(5);
            login->show_error(connection_lost);
        } else {
            login->show_error(
                "Connection error (yes, again..)#Check your internet connection, and try again");
            login->hold_status();
        }
    }
    // A registration is not repeated by itself: the player sees the error and has to press again.
    if (registration.waiting() && login->status == connecting) {
        registration.give_up();
        login->show_error(connection_lost);
        login->hold_status();
    }
}

void obj_login_button::read_login_reply(const HttpReply& reply) {
    constexpr std::string_view failed = "Unexpected error#(LB_HTTP1_34)";
    // A failed transfer is sorted out first, so that its body is not read as a refusal or a
    // profile.
    if (!reply.ok) return login->show_error(failed);
    if (scr_cloud_encrypt(reply.body) == refused) return login->show_error(invalid_credentials);
    // A profile may be longer than the cutter allows. A login page of the network in between is no login.
    const std::string_view profile = before_bar(reply.body);
    if (!wire::looks_packed(profile)) return login->show_error(failed);

    profile_to_load = profile;
    login->show_success("Login successful!");
    start_game_search();
    note_registered();
    global().online_status = true;
    // In the login room the cloud's profile is applied first, two frames before the comparison.
    // Elsewhere it waits for the player's answer in ask_questions.
    if (in_room(room_login)) applying.set(1);
    synchronising.set(3);
}

// Registering

bool obj_login_button::send_registration(Method method) {
    // Both limits are inclusive. The check comes before any state changes, so a false return
    // leaves status and requests as they were.
    const int length = character_count(login->player_id);
    if (!login->has_valid_name() || length < wire::shortest_password || length > wire::longest_password)
        return false;

    // The reply is matched to this copy, whatever is typed while it is under way.
    new_account = login->typed();
    start_waiting(connecting);
    const auto& [name, password] = new_account;
    registration.await(
        method == Method::post
            ? service_post(wire::web_path::cloud, {{"act", "register"}}, {{"name", name}, {"pass", password}})
            : service_get(wire::web_path::cloud, {{"act", "register"}, {"name", name}, {"pass", password}}));
    return true;
}

void obj_login_button::read_registration_reply(const HttpReply& reply) {
    const std::string answer = scr_cloud_encrypt(reply.body);
    if (answer == "name_taken") return login->show_error("This name is already taken!");
    // Any other answer counts as a connection error, and the local profile stays with its present
    // owner.
    if (answer != "Registered") return login->show_error("Connection error");

    login->show_success("Name available!");
    note_registered();
    // The profile has to bear the new name before the upload, since repack_own_profile skips one
    // with another name.
    give_profile_to(new_account);
    uploading.set(30);
}

void obj_login_button::upload_first_profile() {
    scr_profile();
    scr_cloud_save(login->silent_mode);
    confirming.set(30);
}

void obj_login_button::confirm_registration() {
    login->show_success(fmt::format("Registeration of user {} is now done!", new_account.name));
    login->hold_status();
    note_registered();
}

void obj_login_button::ask_for_last_id() {
    if (!in_room(room_login)) return;
    start_waiting(connecting);
    registration.await(service_get(wire::web_path::last_profile_id, {}, Host::legacy));
}

void obj_login_button::create_user_unchecked() {
    login->show_progress("Checking password. . .");
    timing_out.set(200);
    creating_user.set(1);
}

void obj_login_button::create_user() {
    new_account = login->typed();
    login->show_progress(fmt::format("Creating user {} to Cloud. . .", new_account.name));
    give_profile_to(new_account);
    uploading.set(30);
}

// Bringing the two profiles together

void obj_login_button::synchronise() {
    // Set before repacking, which compares this name with the one in the file.
    global().rank_name = account.name;
    CloudStatus status = cloud_status();
    // With no status on record, the login room trusts the cloud's copy, and elsewhere the local
    // profile counts as newer.
    if (status == CloudStatus::unknown)
        status = in_room(room_login) ? CloudStatus::uploaded : CloudStatus::changed;

    // Has to come before the comparison, which reads the packed text.
    repack_own_profile();
    const bool differs = scr_ini_read_string("cloud_test", "profile") != profile_to_load;
    const bool cloud_is_empty = profile_to_load == wire::no_profile;
    // An empty cloud gets the local profile in any case. Otherwise silent mode uploads whenever
    // the two differ, and the normal mode only when the local one has changed.
    if (cloud_is_empty || (login->silent_mode ? differs : status == CloudStatus::changed)) {
        login->silent_text = "updating profile. . .";
        // Forced, because the status may say `uploaded` although the cloud holds nothing or
        // something else.
        scr_cloud_save(true);
    } else if (differs && status == CloudStatus::uploaded && !in_room(room_login)) {
        // The offer to register gives way, so that the two questions do not compete.
        ask_to_register.drop();
        ask_to_load.raise();
    }
}

void obj_login_button::ask_questions() {
    constexpr std::string_view register_question =
        "It seems that you haven't registered this device#to VYX Cloud yet? Would you like to do it now?#"
        "(You can do this later from: OPTIONS -> Login & Register)";
    constexpr std::string_view load_question =
        "It seems that your Cloud profile is different from#your offline profile.#"
        "Would you like to load your profile from Cloud?";

    // Neither "no" nor a question still open equals true, so both do nothing here.
    if (global().network_on && ask_to_register.poll(register_question) == true) go_to_room(room_login);
    // Two frames let the question close before the load shows a message.
    if (ask_to_load.poll(load_question) == true) applying.set(2);
}

void obj_login_button::apply_cloud_profile() {
    // The account has no profile yet, so the local one becomes its own and is marked for upload.
    if (profile_to_load == wire::no_profile) {
        give_profile_to(account);
        scr_profile();
    } else if (!scr_load_from_cloud(account, profile_to_load)) {
        // scr_load_from_cloud has already told the player, and the success message must not
        // follow.
        return;
    }
    if (in_room(room_login)) scr_show_message("Logged in succesfully!");
}

}  // namespace vyx
