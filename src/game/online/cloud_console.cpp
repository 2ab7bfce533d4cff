/*
 * Sends the account's requests on key presses and shows or stores the answers. Each kind of
 * request has its own PendingRequest, so on_http can tell which answer has come. Work that has to
 * wait a frame or two, such as the play time check and the verdict on loading, runs from alarms.
 */
#include "game/online/cloud_console.hpp"

#include "engine/engine.hpp"
#include "game/core/dialog.hpp"
#include "game/core/globals.hpp"
#include "game/core/guard.hpp"
#include "game/core/ini_store.hpp"
#include "game/online/cloud_profile.hpp"
#include "wire/web_paths.hpp"

namespace vyx {

namespace {

// Login and play time check differ only in `act`. Without a stored password "0" goes out in its
// place.
RequestId ask_account(const std::string& act) {
    return service_get(wire::web_path::cloud,
                       {{"act", act}, {"pass", scr_load_password("0")}, {"name", global().rank_name}});
}

}  // namespace

void obj_cloud::on_create() {
    profile_id = scr_ini_read_int("cloud", "player_id");
}

void obj_cloud::on_input() {
    // While text is being typed its letters must not set off requests.
    if (entering_text()) return;
    if (key_pressed(key_for('S'))) scr_cloud_save();
    if (key_pressed(key_for('L'))) scr_cloud_load();
    if (key_pressed(key_for('G'))) scr_cloud_generate_id();
    if (key_pressed(key_for('C'))) go_to_room(room_login);
    if (key_pressed(key_for('0'))) checking_time.set(1);
}

void obj_cloud::scr_cloud_load() {
    get_request.await(ask_account("login"));
}

void obj_cloud::scr_cloud_check_id(int id) {
    check_id.await(
        service_get(wire::web_path::profile_id_check, {{"player_id", std::to_string(id)}}, Host::legacy));
}

void obj_cloud::scr_cloud_check_last_id() {
    check_last_id.await(service_get(wire::web_path::last_profile_id, {}, Host::legacy));
}

void obj_cloud::scr_cloud_check_last_time() {
    // "0" is what stands for no stored password, so without an account nothing is sent.
    if (device().network_connected() && global().player_id != "0") check_time.await(ask_account("date"));
}

void obj_cloud::on_http(const HttpReply& reply) {
    if (check_id.answered_by(reply)) read_id_check(scr_cloud_encrypt(reply.body));
    if (check_last_id.answered_by(reply)) {
        const std::string answer = scr_cloud_encrypt(reply.body);
        scr_show_message(answer);
        // An answer that is no number leaves 0, which read_id_check takes as having no id.
        profile_id = parse_int(answer).value_or(0);
    }
    if (check_time.answered_by(reply)) {
        const double minutes = parse_real(scr_cloud_encrypt(reply.body)).value_or(0);
        // The cloud's figure was sent with two decimals.
        if (minutes > scr_ini_read_real("cloud", "date") + 0.005) ask.raise();
    }
    if (get_request.answered_by(reply)) cloud_value = scr_cloud_open(scr_cloud_encrypt(reply.body) + ',');
}

void obj_cloud::read_id_check(const std::string& answer) {
    scr_show_message(answer);
    if (profile_id != 0 && parse_int(answer) == profile_id) return scr_cloud_generate_id();

    const std::string id = std::to_string(profile_id);
    service_get(wire::web_path::profile_id_upload,
                {{"name", "LAST_ID"}, {"level", "0"}, {"XP", "0"}, {"players_id", id}}, Host::legacy);
    scr_show_message("Your ID is now:#" + id);
    scr_ini_write_string("cloud", "player_id", id);
}

void obj_cloud::on_step() {
    const auto yes = ask.poll("There seems to be updated CLOUD profile.#Do you want to load it?");
    // No value means that the player has not answered yet.
    if (!yes) return;
    wants_load = *yes;
    telling.set(2);  // By then the question has closed.
}

void obj_cloud::tell_verdict() {
    scr_show_message(wants_load ? "LOAD" : "NOLOAD");
}

void obj_cloud::show_account() {
    // A short or missing reply is filled up with empty strings, so the three indexes below exist.
    cloud_value.resize(3);
    scr_show_message(
        fmt::format("NAME= {}#LEVEL= {}#XP= {}", cloud_value[0], cloud_value[1], cloud_value[2]));
}

}  // namespace vyx
