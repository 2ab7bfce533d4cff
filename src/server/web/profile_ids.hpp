#pragma once

// The numeric profile ids that came before accounts. Only the debug console still asks for them.

#include "server/database.hpp"
#include "server/web/request.hpp"

namespace vyx::server {

/// Answers the id itself when it is taken, else 0.
std::string check_profile_id(Database& database, const Request& request);
std::string last_profile_id(Database& database);
/// Takes only the last id or the one after it: the console claims the last one that it was told, and
/// nobody else fills the table.
std::string claim_profile_id(Database& database, const Request& request);

}  // namespace vyx::server
