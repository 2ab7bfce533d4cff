#include <gtest/gtest.h>

#include "server/database.hpp"
#include "server/web/accounts.hpp"
#include "server/web/shared_maps.hpp"
#include "support/temp_folder.hpp"

namespace vyx::server {
namespace {

TEST(CommunityList, ItsWorkDoesNotGrowWithTheVotes) {
    const TempFolder folder;
    Database database(folder.path());
    Accounts accounts(database);
    SharedMaps maps(database, accounts);
    database.run(R"(
        WITH RECURSIVE number(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM number WHERE n < 200)
        INSERT INTO maps (name, owner, description, icon, text, folded_name)
        SELECT 'map ' || n, 'Al', 'SGk=', x'00', '[END][:]', 'map ' || n FROM number)");

    // Each time as many votes again from new voters, a third of them down.
    std::int64_t voters = 0;
    const auto steps_after_votes = [&](std::int64_t votes) {
        database.run(R"(
            WITH RECURSIVE number(n) AS (SELECT ?1 UNION ALL SELECT n + 1 FROM number WHERE n < ?1 + ?2 - 1)
            INSERT INTO votes SELECT 'map ' || (n % 200 + 1), 'voter' || n, n % 3 != 0 FROM number)",
                     {voters, votes});
        voters += votes;
        EXPECT_FALSE(maps.community_list().empty());
        return database.steps_of_last_statement();
    };
    const std::int64_t few = steps_after_votes(1'000);
    const std::int64_t many = steps_after_votes(99'000);
    EXPECT_LT(many, few + few / 10) << few;
}

}  // namespace
}  // namespace vyx::server
