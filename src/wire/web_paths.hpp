#pragma once

// Where the web service answers each request. The game puts a path after its service's address and a "/", and
// the server serves it at "/" and the path.

#include <string_view>

namespace vyx::wire::web_path {

inline constexpr std::string_view news = "VYX_ingame/vyx_news.html";
/// A static page, asked for in place of the score database's information tables.
inline constexpr std::string_view information = "vyx_information.html";
/// The score database, which holds the record of the latest version.
inline constexpr std::string_view score_database = "scoredb/db.php";
inline constexpr std::string_view redeem_codes = "VYX_ingame/redeem_codes.php";
/// Accounts and their profiles.
inline constexpr std::string_view cloud = "VYX_ingame/cloud.php";
inline constexpr std::string_view highscores_load = "VYX_ingame/highscores_load.php";
inline constexpr std::string_view highscores_send = "VYX_ingame/highscores_send.php";
/// The open online games, and the relay's address.
inline constexpr std::string_view server_list = "VYX_ingame/serverlist.php";
/// The shared maps: upload, list, vote and download.
inline constexpr std::string_view maps = "VYX_ingame/map.php";
/// Where a shared map's icon is, under its name and ".png".
inline constexpr std::string_view map_icons = "VYX_ingame/levels/";

// The profile ids of the older scheme, on their own host.
inline constexpr std::string_view profile_id_check = "player_profiles_check.php";
inline constexpr std::string_view last_profile_id = "player_profiles_last_id.php";
inline constexpr std::string_view profile_id_upload = "player_profiles_upload.php";

}  // namespace vyx::wire::web_path
