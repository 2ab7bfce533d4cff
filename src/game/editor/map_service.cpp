/*
 * Sends the four kinds of request about shared maps and handles their replies. Each kind has a
 * Slot that pairs the awaited request with the method that takes its body, and on_http finds the
 * slot that a reply belongs to. What a reply does not carry, such as the name of the map being
 * downloaded, is kept in members from the request on.
 */
#include "game/editor/map_service.hpp"

#include "engine/engine.hpp"
#include "game/editor/community_page.hpp"
#include "game/editor/map_library.hpp"
#include "game/editor/workshop_upload.hpp"
#include "wire/form.hpp"
#include "wire/web_paths.hpp"
#include "wire/web_replies.hpp"

namespace vyx {
namespace {

constexpr std::string_view community_file = "community.txt";
constexpr std::string_view line_break = "<br>";
constexpr std::string_view map_line_end = "[:]";

constexpr int shortest_list = 20;
constexpr int max_list_retries = 3;

}  // namespace

void obj_map_service::upload(std::string_view name, std::string_view description, std::string_view map_text,
                             std::string_view icon_png) {
    const wire::Form query{{"act", "upload"},
                           {"username", global().rank_name},
                           {"mapname", std::string(name)},
                           {"desc", encode_base64(description)}};
    // Line breaks travel as `[:]`, with one more at the end: the lines `x` and `[END]` become
    // `x[:][END][:]`. take_map turns them back.
    const wire::Form body{{"img", encode_base64(icon_png)},
                          {"map", replace_all(map_text, "\n", map_line_end).append(map_line_end)},
                          {"pass", global().player_id}};
    uploading.request.await(service_post(wire::web_path::maps, query, body));
}

void obj_map_service::request_list() {
    files().remove(community_file);
    list_retries = 0;
    // A retry left from an earlier request would otherwise send a second one and replace the
    // request made here.
    list_retry.cancel();
    send_list_request();
}

void obj_map_service::send_list_request() {
    // The retry alarm comes here too, so closing the community page ends the retries.
    if (exists<obj_editor_community>())
        listing.request.await(
            service_get(wire::web_path::maps, {{"act", "main"}, {"username", global().rank_name}}));
}

void obj_map_service::vote(std::string_view name, bool up) {
    voting.request.await(service_get(wire::web_path::maps, {{"act", "vote"},
                                                            {"username", global().rank_name},
                                                            {"map", std::string(name)},
                                                            {"vote", up ? "1" : "0"},
                                                            {"pass", global().player_id}}));
}

void obj_map_service::download(std::string_view name, std::string_view icon_png) {
    // Name and icon are replaced together with the awaited request, so take_map stores a reply
    // under the name it was asked for.
    map_being_loaded = name;
    its_icon = icon_png;
    downloading.request.await(
        service_get(wire::web_path::maps, {{"act", "load"}, {"map", map_being_loaded}}));
}

void obj_map_service::on_http(const HttpReply& reply) {
    for (Slot* slot : {&uploading, &listing, &voting, &downloading}) {
        if (!slot->request.answered_by(reply)) continue;
        // The order matters: `take` sees only bodies that arrived and are no refusal. All three
        // failures give the player the same message.
        if (!reply.ok || trimmed(reply.body) == wire::refusal || !(this->*slot->take)(reply.body))
            tell(something_went_wrong);
    }
}

bool obj_map_service::take_upload_reply(std::string_view /*body*/) {
    announce_workshop_upload();
    return true;
}

bool obj_map_service::take_list(std::string_view body) {
    const std::string text = replace_all(replace_all(body, line_break, "\n"), "#", "\n");
    files().write(community_file, text);
    auto* browser = find<obj_editor_community>();
    // With the page closed nobody waits for the list, so this is no failure.
    if (!browser) return true;
    if (character_count(text) < shortest_list) {
        // The first three short replies each set a retry; the fourth returns false, and on_http
        // reports it. That makes four requests at most.
        if (++list_retries > max_list_retries) return false;
        list_retry.set(5);
        return true;
    }
    IniFile list;
    list.parse(text);
    browser->show_list(list);
    return true;
}

bool obj_map_service::take_vote_reply(std::string_view /*body*/) {
    tell("Vote sent succesfully!");
    return true;
}

bool obj_map_service::take_map(std::string_view body) {
    // Here `<br>` is dropped, not made a line break as in take_list, because `[:]` marks the line
    // ends: `ab<br>cd[:]` becomes `abcd` and a line break.
    const std::string text = replace_all(replace_all(body, line_break, ""), map_line_end, "\n");
    if (!looks_like_map(text) || !files().save(map_path(map_being_loaded, map_part::playable), text))
        return false;
    // The map is already saved, so a failure to write the icon does not fail the download.
    if (!its_icon.empty()) files().write(map_path(map_being_loaded, map_part::icon), its_icon);
    list_map(map_being_loaded);
    download_report.set(15);
    return true;
}

void obj_map_service::report_download() {
    tell("Level was downloaded succesfully!#(You can now play it in CARNAGE gamemode!)");
}

obj_map_service& map_service() {
    auto* service = find<obj_map_service>();
    return service ? *service : create<obj_map_service>();
}

RequestId request_shared_picture(std::string_view name) {
    // No slot awaits this request, so on_http above passes its reply over.
    return service_get(fmt::format("{}{}.png", wire::web_path::map_icons, wire::percent_encode(name)));
}

}  // namespace vyx
