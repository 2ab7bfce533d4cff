/*
 * Looks up the latest version and tells the player if it is newer than the running game. The
 * checker asks on creation, `on_http` compares the answer, and `on_step` holds the message back
 * until no dialog is in the way. It then destroys itself, or does so straight after the reply if
 * there is nothing to announce. The fact that a reply came outlives it in shared memory.
 */
#include "game/online/version_check.hpp"

#include "engine/engine.hpp"
#include "game/core/dialog.hpp"
#include "game/core/globals.hpp"
#include "game/online/prompts.hpp"
#include "wire/web_paths.hpp"

namespace vyx {

namespace {

RequestId ask_score_database(std::string_view request, std::string_view table, const wire::Form& more) {
    // These tables are served by a fixed page, so the request and any further fields are not sent.
    if (table == "vyx_information" || table == "vyx_information_console" || table == "vyx_information_mobile")
        return service_get(wire::web_path::information, {}, Host::information);
    wire::Form query{
        {"game_id", VYX_SCORE_GAME_ID}, {"request", std::string(request)}, {"db_table", std::string(table)}};
    query.insert(query.end(), more.begin(), more.end());
    return service_get(wire::web_path::score_database, query, Host::score_database);
}

/// Without its closing zeros, so that 1.4 equals 1.4.0. Empty unless every field is a number.
std::vector<int> version_fields(std::string_view version) {
    std::vector<int> fields;
    for (const std::string_view text : split(version, '.')) {
        const std::optional<int> field = parse_int(text);
        // One bad field voids the whole version: "1.4b" gives no fields, not {1}.
        if (!field) return {};
        fields.push_back(*field);
    }
    while (!fields.empty() && fields.back() == 0) fields.pop_back();
    return fields;
}

// Kept outside the checker, which is gone by the time the news panel asks again.
struct VersionCheckMemory {
    bool answered = false;
};

}  // namespace

RequestId sc_server_get(std::string_view request, std::string_view table) {
    return ask_score_database(request, table, {});
}

RequestId sc_server_post(std::string_view request, std::string_view table, std::string_view name,
                         double score) {
    return ask_score_database(request, table, {{"name", std::string(name)}, {"score", to_text(score)}});
}

std::vector<std::string> sc_server_save_data(std::string reply) {
    drop_last_character(reply);
    // `scr_cloud_open` drops whatever follows the last comma, so one is added to keep the last
    // field: "1.5,Hi|" becomes "1.5,Hi," and gives "1.5" and "Hi".
    return scr_cloud_open(reply + ',');
}

bool is_newer_version(std::string_view candidate, std::string_view current) {
    // Vectors compare from the left, and a longer one wins if the rest is equal: 1.4.1 beats 1.4.
    return version_fields(candidate) > version_fields(current);
}

bool obj_version_checker::has_answered() {
    return shared<VersionCheckMemory>().answered;
}

void obj_version_checker::on_http(const HttpReply& reply) {
    if (!record.answered_by(reply)) return;
    // Set before the reply is judged, so a failed request counts as an answer too.
    shared<VersionCheckMemory>().answered = true;
    std::vector<std::string> game_version = sc_server_save_data(reply.body);
    // Pads a short reply with empty texts, so that both indexes below exist.
    game_version.resize(2);  // The number, and a message.
    if (!reply.ok || !is_newer_version(game_version[0], offline_version) ||
        device().system() == SystemType::ios) {
        return destroy();
    }
    announcement = fmt::format("New update available! ({})#It is highly recommended to update your VYX!#{}",
                               game_version[0], game_version[1]);
}

void obj_version_checker::on_step() {
    if (!announcement || dialog_in_the_way()) return;
    scr_show_message(*announcement);
    destroy();
}

}  // namespace vyx
