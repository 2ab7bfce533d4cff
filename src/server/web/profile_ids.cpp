/*
 * Looks up and extends a table of numeric ids with short SQL statements, refusing text that is not
 * a whole amount before it reaches a query.
 */
#include "server/web/profile_ids.hpp"

namespace vyx::server {

std::string check_profile_id(Database& database, const Request& request) {
    const auto id = parse_whole_amount(request["player_id"]);
    if (!id) return refusal;
    return answer(database.value("SELECT id FROM profile_ids WHERE id = ?", {*id}).value_or("0"));
}

std::string last_profile_id(Database& database) {
    return answer(database.value("SELECT ifnull(max(id), 0) FROM profile_ids").value());
}

std::string claim_profile_id(Database& database, const Request& request) {
    const auto id = parse_whole_amount(request["players_id"]);
    const auto last = std::stoll(database.value("SELECT ifnull(max(id), 0) FROM profile_ids").value());
    // With 7 as the last id, 7 and 8 pass while 6 and 9 are refused; an empty table counts as 0.
    if (!id || *id < last || *id > last + 1) return refusal;
    return database.run_if_room(request.client, "INSERT OR IGNORE INTO profile_ids (id) VALUES (?)", {*id})
               ? answer("Saved")
               : refusal;
}

}  // namespace vyx::server
