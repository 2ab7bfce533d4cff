#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vyx {

/// The address of a path such as "VYX_ingame/serverlist.php" on the game's web service.
std::string service_url(std::string_view path);

/// Cuts a reply at its bar, to at most 499 characters. "NULL" for a refusal or a reply too short to be one.
std::string scr_cloud_encrypt(std::string_view reply);

/// The values of a text that are each followed by a comma.
std::vector<std::string> scr_cloud_open(std::string_view text);

}  // namespace vyx
