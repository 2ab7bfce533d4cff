/*
 * Measures how fast clients can fill the server's database, and what a million votes cost when it
 * is opened and when the community list is read. Both benchmarks work on a database in a temporary
 * folder, through the server's own classes. The first inserts until the database refuses more, and
 * the second fills its tables directly with SQL.
 */
#include <fmt/format.h>

#include "bench.hpp"
#include "server/database.hpp"
#include "server/web/accounts.hpp"
#include "server/web/shared_maps.hpp"
#include "support/temp_folder.hpp"

namespace vyx::bench {
namespace {

constexpr std::int64_t shared_maps = 20000;
constexpr std::int64_t voters_per_map = 50;

/// Maps as the game shares them, each with a vote from every voter, one in four of them down.
void fill(server::Database&& database) {
    database.run(R"(
        WITH RECURSIVE number(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM number WHERE n < ?)
        INSERT INTO maps (name, owner, description, icon, text, folded_name, bytes)
        SELECT 'm' || n, 'o' || (n % 100), 'SGk=', x'89504e47', '[END][:]', 'm' || n, 16 FROM number)",
                 {shared_maps});
    // Row n is voter n % 50 on map n / 50 + 1, so rows 0 to 49 are the votes on m1. Adding n / 50
    // shifts the votes against from map to map: v0, v4, v8 and so on for m1, but v3, v7, v11 for
    // m2.
    database.run(R"(
        WITH RECURSIVE number(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM number WHERE n < ? - 1)
        INSERT INTO votes (map, voter, up)
        SELECT 'm' || (n / ?2 + 1), 'v' || (n % ?2), (n * 7 + n / ?2) % 4 != 0 FROM number)",
                 {shared_maps * voters_per_map, voters_per_map});
}

constexpr double mebibyte = 1024.0 * 1024.0;
constexpr double default_storage_mib = static_cast<double>(server::Database::default_capacity) / mebibyte;

}  // namespace

void storage_shares() {
    const TempFolder folder;
    server::Database database(folder.path());
    const std::string text(server::SharedMaps::max_map_bytes, 'a');
    // Counts whole pages, so it grows in steps and not with each row.
    const auto in_use = [&] {
        return std::stod(
            database.value("SELECT page_count * page_size FROM pragma_page_count(), pragma_page_size()")
                .value());
    };
    // The largest maps, until the database takes no more from the clients.
    std::int64_t maps = 0;
    // Inserts until the database refuses a client, and returns the growth since the call began.
    // `maps` rises only after a success and carries over between calls, so names stay unique,
    // while `client_of` counts from 0 each time.
    const auto mib_stored_by = [&](const auto& client_of) {
        const double before = in_use();
        for (std::int64_t first = maps; database.run_if_room(client_of(maps - first), R"(
                 INSERT INTO maps (name, owner, description, icon, text, folded_name) VALUES (?1, '', '', x'', ?2, ?1))",
                                                             {std::to_string(maps), text});
             ++maps) {
        }
        return (in_use() - before) / mebibyte;
    };
    const double network = mib_stored_by([](std::int64_t) { return std::string("192.0.2.1"); });
    // The last part of the address runs from 1 to 250 and then starts again, which spreads the
    // maps over one /24 that the first client is not in.
    const double wider =
        mib_stored_by([](std::int64_t n) { return fmt::format("198.51.100.{}", n % 250 + 1); });
    report("Storage a network adds in a day: an address, its /24 (MiB)",
           fmt::format("{:.1f}, {:.1f}", network, wider), "");
    report("Days the default storage lasts: one network, one /24, a hundred /24",
           fmt::format("{:.0f}, {:.0f}, {:.2f}", default_storage_mib / network, default_storage_mib / wider,
                       default_storage_mib / (100 * wider)),
           "over 30, over 30, over 1");
}

void community_list() {
    const TempFolder folder;
    // Times closing as well, since the database is destroyed inside the timed call. With a single
    // sample, the 100th percentile is that sample.
    const auto opening_ms = [&] {
        Timings opening;
        opening.time([&] { const server::Database reopened(folder.path()); });
        return opening.percentile(100);
    };
    // The temporary database is closed at the end of this statement, before the first opening is
    // timed.
    fill(server::Database(folder.path()));
    const double whole = opening_ms();
    // An older server's vote, which leaves the tallies to be counted afresh.
    server::Database(folder.path())
        .run(
            "INSERT OR REPLACE INTO votes (map, voter, up) SELECT name, 'v1', 0 FROM maps WHERE name = 'm1'");
    // The statement above has turned v1's vote on m1 from up to down.
    const double afresh = opening_ms();
    report(fmt::format("Opening the database with {} votes: tallies whole, after an older server's vote (ms)",
                       shared_maps * voters_per_map),
           fmt::format("{:.1f}, {:.0f}", whole, afresh), "");

    server::Database database(folder.path());
    server::Accounts accounts(database);
    server::SharedMaps maps(database, accounts);

    Timings listings;
    for (int listing = 0; listing < 20; ++listing) listings.time([&] { maps.community_list(); });
    report(fmt::format("Community list, {} maps with {} votes: median, worst (ms)", shared_maps,
                       shared_maps * voters_per_map),
           fmt::format("{:.2f}, {:.2f}", listings.percentile(50), listings.percentile(100)), "under 50");
    // Must directly follow the listings, as another statement on this database would replace the
    // count.
    report("Community list: SQLite steps of one listing", std::to_string(database.steps_of_last_statement()),
           "as with few votes");
}

}  // namespace vyx::bench
