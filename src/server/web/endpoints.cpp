#include "server/web/endpoints.hpp"

#include "server/web/bulletin.hpp"
#include "server/web/game_list.hpp"
#include "server/web/highscores.hpp"
#include "server/web/profile_ids.hpp"

namespace vyx::server {
namespace {

constexpr std::string_view cloud_path = "/VYX_ingame/cloud.php";
constexpr std::string_view map_path = "/VYX_ingame/map.php";
constexpr std::string_view list_path = "/VYX_ingame/serverlist.php";
constexpr std::string_view icon_folder = "/VYX_ingame/levels/";
constexpr std::string_view icon_suffix = ".png";

/// A profile, uploaded with the account's name and password.
constexpr std::size_t max_cloud_body_bytes = 64 * 1024;

const Reply not_found{.status = 404, .body = refusal};

}  // namespace

Endpoints::Endpoints(Database& database, const Relay* relay)
    : accounts_(database),
      codes_(database),
      maps_(database, accounts_),
      routes_(make_routes(database, relay)) {}

std::vector<Endpoints::Route> Endpoints::make_routes(Database& database, const Relay* relay) {
    using enum Method;
    using std::bind_front;
    const auto store = std::ref(database);
    return {
        {get, "/VYX_ingame/vyx_news.html", "", [store](auto&) { return news(store); }},
        {get, "/vyx_information.html", "", [store](auto&) { return news(store); }},
        {get, "/scoredb/db.php", "", bind_front(version_record, store)},
        {get, "/VYX_ingame/redeem_codes.php", "redeem", bind_front(&Codes::redeem, &codes_)},

        {either, cloud_path, "register", bind_front(&Accounts::create, &accounts_)},
        {get, cloud_path, "login", bind_front(&Accounts::log_in, &accounts_)},
        {get, cloud_path, "date", bind_front(&Accounts::minutes_played, &accounts_)},
        // The game follows each upload with a GET of the same address, which must change nothing.
        {post, cloud_path, "save", bind_front(&Accounts::save_profile, &accounts_)},

        {get, "/VYX_ingame/highscores_load.php", "", bind_front(top_scores, store)},
        {get, "/VYX_ingame/highscores_send.php", "", bind_front(submit_score, store)},

        {get, list_path, "show_server", [relay](auto&) { return relay_address(relay); }},
        {get, list_path, "show", bind_front(game_list, relay)},

        {post, map_path, "upload", bind_front(&SharedMaps::upload, &maps_)},
        {get, map_path, "main", [this](auto&) { return maps_.community_list(); }},
        {get, map_path, "vote", bind_front(&SharedMaps::vote, &maps_)},
        {get, map_path, "load", bind_front(&SharedMaps::download, &maps_)},

        {get, "/player_profiles_check.php", "", bind_front(check_profile_id, store)},
        {get, "/player_profiles_last_id.php", "", [store](auto&) { return last_profile_id(store); }},
        {get, "/player_profiles_upload.php", "", bind_front(claim_profile_id, store)},
    };
}

std::size_t Endpoints::body_limit(std::string_view path) {
    if (path == cloud_path) return max_cloud_body_bytes;
    // Percent-encoding can triple a map's size.
    if (path == map_path) return 3 * (SharedMaps::max_map_bytes + SharedMaps::max_icon_bytes);
    return 0;
}

Reply Endpoints::handle(const Request& request) {
    const std::string_view path = request.path;
    if (path.starts_with(icon_folder)) return map_icon(path.substr(icon_folder.size()));

    const Method method = request.is_post ? Method::post : Method::get;
    bool path_exists = false;
    for (const Route& route : routes_) {
        if (route.path != path) continue;
        path_exists = true;
        if (route.act == request["act"] && (route.method == method || route.method == Method::either)) {
            return {.body = route.handler(request)};
        }
    }
    return path_exists ? Reply{.body = refusal} : not_found;
}

Reply Endpoints::map_icon(std::string_view file_name) {
    if (!file_name.ends_with(icon_suffix)) return not_found;
    file_name.remove_suffix(icon_suffix.size());
    std::optional<std::string> icon = maps_.icon(file_name);
    return icon ? Reply{.body = std::move(*icon), .content_type = "image/png"} : not_found;
}

}  // namespace vyx::server
