#include "server/web/shared_maps.hpp"

#include <algorithm>
#include <cctype>
#include <span>

#include <fmt/format.h>

#include "server/secrets.hpp"
#include "server/web/png_check.hpp"
#include "wire/names.hpp"
#include "wire/web_replies.hpp"

namespace vyx::server {
namespace {

constexpr std::size_t max_description_bytes = 400;  // 100 characters of any kind.
constexpr std::size_t maps_per_category = 6;
constexpr std::int64_t max_listed_maps = 90;  // Sixteen categories at most: the browser has 100 previews.

/// The name that a map is kept under, or an empty one. Outer spaces go, as they would not survive the list.
std::string_view checked_name(std::string_view name) {
    if (!wire::is_map_name(name)) return "";
    name.remove_prefix(name.find_first_not_of(' '));
    return name.substr(0, name.find_last_not_of(' ') + 1);
}

bool is_description(std::string_view base64) {
    const std::optional<std::string> text = decode_base64(base64);
    return text && text->size() <= max_description_bytes;
}

bool is_map_text(std::string_view text) {
    const auto printable = [](char c) { return c >= ' ' && c <= '~'; };
    return text.size() <= SharedMaps::max_map_bytes && text.find("[END]") != text.npos &&
           std::ranges::all_of(text, printable);
}

/// It is served to every map browser as a picture, so it must be nothing else.
bool is_icon(std::string_view bytes) {
    return bytes.size() <= SharedMaps::max_icon_bytes && is_one_png(bytes, wire::max_icon_side);
}

/// What tells maps apart where they are saved: case-insensitive file systems take "Dark Mall" and
/// "dark mall" for one file.
std::string folded(std::string_view name) {
    std::string result;
    for (const char c : name) {
        if (c != ' ' || !result.ends_with(' '))
            result += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return result;
}

/// Writes the community list: an index of categories, then a section for each.
class ListWriter {
public:
    /// Each row is a map's name, up votes, down votes and description.
    void add_category(std::string_view title, std::span<const Database::Row> maps) {
        index_ += fmt::format("kategoria{}={}<br>", ++categories_, title);
        sections_ += fmt::format("[{}]<br>", title);
        for (int place = 1; const Database::Row& map : maps) {
            sections_ += fmt::format("nimi{0}={1}<br>up{0}={2}<br>down{0}={3}<br>kuvaus{0}={4}<br>", place++,
                                     map[0], map[1], map[2], map[3]);
        }
    }

    /// The browser never shows the last category, so the index ends in one that holds nothing.
    std::string finish() const {
        return fmt::format("[etusivu]<br>{}kategoria{}=End<br>{}", index_, categories_ + 1, sections_);
    }

private:
    int categories_ = 0;
    std::string index_;
    std::string sections_;
};

}  // namespace

SharedMaps::SharedMaps(Database& database, Accounts& accounts) : database_(database), accounts_(accounts) {
    for (const Database::Row& unfolded : database_.run("SELECT name FROM maps WHERE folded_name = ''"))
        database_.run("UPDATE maps SET folded_name = ? WHERE name = ?", {folded(unfolded[0]), unfolded[0]});
}

std::string SharedMaps::upload(const Request& request) {
    const std::string_view name = checked_name(request["mapname"]);
    const std::string icon = decode_base64(request["img"]).value_or("");
    // The icon is decoded only for an account's owner, whose password checks are counted and bounded.
    if (name.empty() || !is_description(request["desc"]) || !is_map_text(request["map"]) ||
        !accounts_.proves(request, request["username"]) || !is_icon(icon)) {
        return refusal;
    }

    // A name is the owner's to replace. A new one must differ from every other when folded, though names
    // stored before that rule may still share a folded name with others.
    const auto bytes =
        static_cast<std::int64_t>(request["desc"].size() + icon.size() + request["map"].size());
    const auto stored = database_.run_if_room(
        request.client, R"(
        INSERT INTO maps (name, owner, description, icon, text, folded_name, bytes)
        SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7
        WHERE (SELECT count(*) < ?8 AND ifnull(sum(bytes), 0) + ?7 <= ?9 FROM maps WHERE owner = ?2 AND name != ?1)
            AND (EXISTS (SELECT 1 FROM maps WHERE name = ?1) OR
                 NOT EXISTS (SELECT 1 FROM maps WHERE folded_name = ?6))
        ON CONFLICT DO UPDATE SET description = ?3, icon = ?4, text = ?5, bytes = ?7 WHERE owner = ?2
        RETURNING name)",
        {name, request["username"], request["desc"], Blob{icon}, request["map"], folded(name), bytes,
         max_maps_per_owner, static_cast<std::int64_t>(max_bytes_per_owner)});
    return stored && !stored->empty() ? answer("Uploaded") : refusal;
}

std::string SharedMaps::vote(const Request& request) {
    const std::string_view up = request["vote"];
    if ((up != "0" && up != "1") || !accounts_.proves(request, request["username"])) return refusal;

    const auto counted =
        database_.run_if_room(request.client,
                              "INSERT INTO votes (map, voter, up) SELECT name, ?, ? FROM maps WHERE name = ? "
                              "ON CONFLICT (map, voter) DO UPDATE SET up = excluded.up RETURNING map",
                              {request["username"], up, checked_name(request["map"])});
    return counted && !counted->empty() ? answer("Voted") : refusal;
}

std::string SharedMaps::download(const Request& request) {
    return database_.value("SELECT text FROM maps WHERE name = ?", {checked_name(request["map"])})
        .value_or(refusal);
}

std::optional<std::string> SharedMaps::icon(std::string_view map_name) {
    return database_.value("SELECT icon FROM maps WHERE name = ?", {checked_name(map_name)});
}

std::string SharedMaps::community_list() {
    // Every map is listed once: the six best liked first, then the others from the newest on. Neither the
    // votes nor the maps beyond those listed are read.
    const std::vector<Database::Row> rows = database_.run(R"(
        WITH best AS (
            SELECT map, ups - downs AS lead FROM tallies WHERE ups > downs ORDER BY ups - downs DESC, map LIMIT ?1),
        listed AS (
            SELECT maps.rowid AS place, name, description, lead FROM best JOIN maps ON name = map
            UNION ALL
            SELECT * FROM (
                SELECT rowid, name, description, NULL FROM maps WHERE name NOT IN (SELECT map FROM best)
                ORDER BY rowid DESC LIMIT ?2))
        SELECT name, ifnull(ups, 0), ifnull(downs, 0), description, lead
        FROM listed LEFT JOIN tallies ON map = name
        ORDER BY lead DESC NULLS LAST, place DESC LIMIT ?2)",
                                                          {std::int64_t{maps_per_category}, max_listed_maps});
    const auto first_other =
        std::ranges::find_if(rows, [](const Database::Row& row) { return row[4].empty(); });

    ListWriter list;
    if (first_other != rows.begin()) list.add_category("Top_rated", {rows.begin(), first_other});
    std::span others(first_other, rows.end());
    for (int page = 1; !others.empty(); ++page) {
        const std::size_t count = std::min(others.size(), maps_per_category);
        list.add_category(page == 1 ? "Newest_maps" : fmt::format("More_maps_{}", page - 1),
                          others.first(count));
        others = others.subspan(count);
    }
    if (rows.empty()) list.add_category("No_maps_shared_yet", {});
    return list.finish();
}

}  // namespace vyx::server
