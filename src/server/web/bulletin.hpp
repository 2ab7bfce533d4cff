#pragma once

// What the operator tells every player: the news and the latest version. The setters throw
// `std::invalid_argument` for a text that the game would misread.

#include "server/database.hpp"
#include "server/web/request.hpp"

namespace vyx::server {

std::string news(Database& database);
void set_news(Database& database, std::string text);

std::string version_record(Database& database, const Request& request);
void set_version_record(Database& database, std::string_view version, std::string_view message);

}  // namespace vyx::server
