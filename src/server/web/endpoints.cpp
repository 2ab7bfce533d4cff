/*
 * Answers the game's requests by comparing the path and the `act` value with a table of routes,
 * then wrapping the chosen handler's text in a reply. The constructor builds the table once, and
 * its handlers refer to the database, the relay and this object's own members, so all of these
 * must outlive the requests. Map icons are looked up ahead of the table, since the file name is
 * part of their path.
 */
#include "server/web/endpoints.hpp"

#include "server/web/bulletin.hpp"
#include "server/web/game_list.hpp"
#include "server/web/highscores.hpp"
#include "server/web/profile_ids.hpp"
#include "wire/web_paths.hpp"

namespace vyx::server {
namespace {

constexpr std::string_view icon_suffix = ".png";

/// A profile, uploaded with the account's name and password.
constexpr std::size_t max_cloud_body_bytes = 64 * 1024;

const Reply not_found{.status = 404, .body = refusal};

/// The path as the game names it, without the "/" in front. Empty for one that has none, which nothing
/// serves.
std::string_view game_path(std::string_view http_path) {
    // The view points into the argument: "/a/b" gives "a/b", while "a/b" gives an empty view.
    return http_path.starts_with('/') ? http_path.substr(1) : std::string_view();
}

}  // namespace

// Members are built in the order the class declares them, so `accounts_` is ready for `maps_`. The
// handlers in `routes_` keep `this` and the addresses of members, so the object must stay where it
// was built.
Endpoints::Endpoints(Database& database, const Relay* relay)
    : accounts_(database),
      codes_(database),
      maps_(database, accounts_),
      routes_(make_routes(database, relay)) {}

std::vector<Endpoints::Route> Endpoints::make_routes(Database& database, const Relay* relay) {
    using enum Method;
    using std::bind_front;
    namespace path = wire::web_path;
    // `bind_front` stores copies of its arguments; the reference wrapper keeps the handlers on the
    // one database.
    const auto store = std::ref(database);
    return {
        {get, path::news, "", [store](auto&) { return news(store); }},
        {get, path::information, "", [store](auto&) { return news(store); }},
        {get, path::score_database, "", bind_front(version_record, store)},
        {get, path::redeem_codes, "redeem", bind_front(&Codes::redeem, &codes_)},

        {either, path::cloud, "register", bind_front(&Accounts::create, &accounts_)},
        {get, path::cloud, "login", bind_front(&Accounts::log_in, &accounts_)},
        {get, path::cloud, "date", bind_front(&Accounts::minutes_played, &accounts_)},
        // The game follows each upload with a GET of the same address, which must change nothing.
        {post, path::cloud, "save", bind_front(&Accounts::save_profile, &accounts_)},

        {get, path::highscores_load, "", bind_front(top_scores, store)},
        {get, path::highscores_send, "", bind_front(submit_score, store)},

        {get, path::server_list, "show_server", [relay](auto&) { return relay_address(relay); }},
        {get, path::server_list, "show", bind_front(game_list, relay)},

        {post, path::maps, "upload", bind_front(&SharedMaps::upload, &maps_)},
        {get, path::maps, "main", [this](auto&) { return maps_.community_list(); }},
        {get, path::maps, "vote", bind_front(&SharedMaps::vote, &maps_)},
        {get, path::maps, "load", bind_front(&SharedMaps::download, &maps_)},

        {get, path::profile_id_check, "", bind_front(check_profile_id, store)},
        {get, path::last_profile_id, "", [store](auto&) { return last_profile_id(store); }},
        {get, path::profile_id_upload, "", bind_front(claim_profile_id, store)},
    };
}

// Compares whole paths. A path that gains a route for POST needs its limit here too, or it stays
// at 0.
std::size_t Endpoints::body_limit(std::string_view http_path) {
    const std::string_view path = game_path(http_path);
    if (path == wire::web_path::cloud) return max_cloud_body_bytes;
    // Percent-encoding can triple a map's size.
    if (path == wire::web_path::maps) return 3 * (SharedMaps::max_map_bytes + SharedMaps::max_icon_bytes);
    return 0;
}

Reply Endpoints::handle(const Request& request) {
    const std::string_view path = game_path(request.path);
    if (path.starts_with(wire::web_path::map_icons))
        return map_icon(path.substr(wire::web_path::map_icons.size()));

    const Method method = request.is_post ? Method::post : Method::get;
    // Tells an unknown path, answered with 404, from a known one without a fitting row, answered
    // with a refusal under status 200.
    bool path_exists = false;
    for (const Route& route : routes_) {
        if (route.path != path) continue;
        path_exists = true;
        // A GET of the cloud path with `act=save` finds its path, but that row takes only POST, so
        // no handler runs and the loop ends in the refusal.
        if (route.act == request["act"] && (route.method == method || route.method == Method::either)) {
            return {.body = route.handler(request)};
        }
    }
    return path_exists ? Reply{.body = refusal} : not_found;
}

Reply Endpoints::map_icon(std::string_view file_name) {
    if (!file_name.ends_with(icon_suffix)) return not_found;
    file_name.remove_suffix(icon_suffix.size());
    // "12.png" is looked up as "12".
    std::optional<std::string> icon = maps_.icon(file_name);
    return icon ? Reply{.body = std::move(*icon), .content_type = "image/png"} : not_found;
}

}  // namespace vyx::server
