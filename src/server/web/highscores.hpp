#pragma once

// One table of challenge scores for each built-in map: the best names that it shows, each with its best.

#include "server/database.hpp"
#include "server/web/request.hpp"

namespace vyx::server {

std::string top_scores(Database& database, const Request& request);
std::string submit_score(Database& database, const Request& request);

}  // namespace vyx::server
