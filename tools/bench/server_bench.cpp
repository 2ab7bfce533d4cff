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
void fill(server::Database& database) {
    database.run(R"(
        WITH RECURSIVE number(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM number WHERE n < ?)
        INSERT INTO maps (name, owner, description, icon, text, folded_name, bytes)
        SELECT 'm' || n, 'o' || (n % 100), 'SGk=', x'89504e47', '[END][:]', 'm' || n, 16 FROM number)",
                 {shared_maps});
    database.run(R"(
        WITH RECURSIVE number(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM number WHERE n < ? - 1)
        INSERT INTO votes (map, voter, up)
        SELECT 'm' || (n / ?2 + 1), 'v' || (n % ?2), (n * 7 + n / ?2) % 4 != 0 FROM number)",
                 {shared_maps * voters_per_map, voters_per_map});
}

}  // namespace

void community_list() {
    const TempFolder folder;
    server::Database database(folder.path());
    fill(database);
    server::Accounts accounts(database);
    server::SharedMaps maps(database, accounts);

    Timings listings;
    for (int listing = 0; listing < 20; ++listing) listings.time([&] { maps.community_list(); });
    report(fmt::format("Community list, {} maps with {} votes: median, worst (ms)", shared_maps,
                       shared_maps * voters_per_map),
           fmt::format("{:.2f}, {:.2f}", listings.percentile(50), listings.percentile(100)), "under 50");
}

}  // namespace vyx::bench
