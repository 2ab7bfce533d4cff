/*
 * Stores and lists the best scores of each table. Both functions rank by score and then by lower
 * `rowid`, so the rows deleted after a submission are those that the list would leave out.
 */
#include "server/web/highscores.hpp"

#include <fmt/format.h>

#include "wire/web_replies.hpp"

namespace vyx::server {
namespace {

bool is_table(std::string_view map) {
    // At this length the bounds admit just the endings 1 to 6: "hs_map7" sorts too high and
    // "hs_map10" is too long.
    return map.size() == 7 && map >= "hs_map1" && map <= "hs_map6";
}

}  // namespace

std::string top_scores(Database& database, const Request& request) {
    // A whole score prints bare, 1500 as "1500"; others get two decimals, 12.5 as "12.50".
    const auto rows = database.run(R"(
        SELECT name || ',' || printf(iif(score = round(score), '%.0f', '%.2f'), score)
        FROM scores WHERE map = ? ORDER BY score DESC, rowid LIMIT ?)",
                                   {request["map"], std::int64_t{wire::highscore_places}});
    std::vector<std::string_view> lines;
    lines.reserve(rows.size());
    for (const Database::Row& row : rows) lines.push_back(row.front());
    return lines.empty() ? refusal : answer(fmt::to_string(fmt::join(lines, "*")));
}

std::string submit_score(Database& database, const Request& request) {
    const std::optional<double> score = parse_amount(request["score"]);
    if (!score || !is_table(request["map"]) || !is_player_name(request["name"])) return refusal;
    // On a conflict the higher score stays: 900 stored and 700 sent leaves 900. The row keeps its
    // `rowid`, and so its rank among equal scores.
    database.run(R"(
        INSERT INTO scores (map, name, score) VALUES (?, ?, ?)
        ON CONFLICT DO UPDATE SET score = max(score, excluded.score))",
                 {request["map"], request["name"], *score});
    // Nobody sees a row below the last place, and anyone may send rows under any name.
    database.run(R"(
        DELETE FROM scores WHERE map = ?1 AND rowid NOT IN
            (SELECT rowid FROM scores WHERE map = ?1 ORDER BY score DESC, rowid LIMIT ?2))",
                 {request["map"], std::int64_t{wire::highscore_places}});
    return answer("Saved");
}

}  // namespace vyx::server
