/*
 * Checks that the community list stays cheap and right while votes come in by different routes.
 * Triggers on the votes table keep a table of tallies, and opening a Database has to bring those
 * tallies in line with the stored votes. The tests therefore vote through an open Database, change
 * the closed file through plain SQLite, open it again and read the list. Each raw change is made
 * while no Database is open on the file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "server/database.hpp"
#include "server/web/accounts.hpp"
#include "server/web/shared_maps.hpp"
#include "support/temp_folder.hpp"

namespace vyx::server {
namespace {

using testing::HasSubstr;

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
    // Votes are numbered from the count of voters so far, so no voter comes twice. The first call
    // stores 0 to 999, five for each of the 200 maps, and the second 1000 to 99999.
    const auto steps_after_votes = [&](std::int64_t votes) {
        database.run(R"(
            WITH RECURSIVE number(n) AS (SELECT ?1 UNION ALL SELECT n + 1 FROM number WHERE n < ?1 + ?2 - 1)
            INSERT INTO votes SELECT 'map ' || (n % 200 + 1), 'voter' || n, n % 3 != 0 FROM number)",
                     {voters, votes});
        voters += votes;
        EXPECT_FALSE(maps.community_list().empty());
        // Asked straight after the list, so that the last statement is still one of the list's
        // own.
        return database.steps_of_last_statement();
    };
    const std::int64_t few = steps_after_votes(1'000);
    const std::int64_t many = steps_after_votes(99'000);
    // A hundred times the votes may cost at most a tenth more steps, which rules out a list that
    // reads through them.
    EXPECT_LT(many, few + few / 10) << few;
}

/// Runs SQL on the file as it lies, without the server's opening of it.
void run_on_file(const std::filesystem::path& folder, const char* sql) {
    sqlite3* file = nullptr;
    EXPECT_EQ(sqlite3_open((folder / "vyx.db").c_str(), &file), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(file, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(file);
    sqlite3_close(file);
}

TEST(CommunityList, AnOlderDatabaseWhoseCountingBrokeOffIsCountedWholeOnTheNextOpening) {
    const TempFolder folder;
    {
        Database older(folder.path());
        older.run(R"(
            INSERT INTO maps (name, owner, description, icon, text, folded_name)
            VALUES ('Up', 'Al', '', x'', '', 'up'), ('Down', 'Al', '', x'', '', 'down'))");
        older.run("INSERT INTO votes VALUES ('Up', 'Al', 1), ('Up', 'Bo', 1), ('Down', 'Al', 0)");
        // Without the triggers and the tallies the file looks like one from before votes were
        // counted, with the votes still in it.
        older.run("DROP TRIGGER vote_tallied");
        older.run("DROP TRIGGER vote_changed");
        older.run("DROP TRIGGER vote_withdrawn");
        older.run("DROP TABLE tallies");
    }
    // A name in its way stops the counting halfway, where a kill could stop it.
    run_on_file(folder.path(), "CREATE INDEX tallies_by_lead ON maps (owner)");
    // The index has the name that the opening wants for its own, so the opening fails partway.
    // Once the name is free, the next one must not take the unfinished count for a whole one.
    EXPECT_THROW(Database{folder.path()}, std::runtime_error);
    run_on_file(folder.path(), "DROP INDEX tallies_by_lead");

    Database database(folder.path());
    Accounts accounts(database);
    SharedMaps maps(database, accounts);
    // Two stored votes and this one make 3. A count left unfinished would show fewer, and one
    // added twice would show more.
    database.run("INSERT INTO votes VALUES ('Up', 'Cy', 1)");
    const std::string list = maps.community_list();
    EXPECT_THAT(list, HasSubstr("[Top_rated]<br>nimi1=Up<br>up1=3<br>down1=0<br>"));
    EXPECT_THAT(list, HasSubstr("nimi1=Down<br>up1=0<br>down1=1<br>"));
}

/// A server rolled back to the build before this one, which votes by replacing the voter's row, and then
/// upgraded again: its votes are counted whole, and ranked by.
TEST(CommunityList, VotesThatAnOlderServerStoredAreCountedAfterAnUpgrade) {
    const TempFolder folder;
    // Voting again changes the voter's row in place, and a map that does not exist selects no row,
    // so nothing is stored.
    const auto vote = [&](Database& database, const char* map, const char* voter, int up) {
        database.run(
            "INSERT INTO votes (map, voter, up) SELECT name, ?, ? FROM maps WHERE name = ? "
            "ON CONFLICT (map, voter) DO UPDATE SET up = excluded.up",
            {voter, std::int64_t{up}, map});
    };
    {
        Database upgraded(folder.path());
        upgraded.run(R"(
            INSERT INTO maps (name, owner, description, icon, text, folded_name)
            VALUES ('Mall', 'Al', '', x'', '', 'mall'), ('Park', 'Al', '', x'', '', 'park'),
                   ('Hill', 'Al', '', x'', '', 'hill'))");
        for (const char* voter : {"Al", "Bo"}) vote(upgraded, "Mall", voter, 1);
        vote(upgraded, "Mall", "Cy", 0);
        vote(upgraded, "Park", "Al", 0);
        vote(upgraded, "Park", "Bo", 1);
        for (const char* voter : {"Al", "Bo"}) vote(upgraded, "Hill", voter, 1);
    }
    // The older server's own statement, on the file as it lies.
    for (const char* older_vote : {
             "INSERT OR REPLACE INTO votes (map, voter, up) SELECT name, 'Di', 0 FROM maps WHERE name = "
             "'Mall'",
             "INSERT OR REPLACE INTO votes (map, voter, up) SELECT name, 'Ed', 0 FROM maps WHERE name = "
             "'Mall'",
             "INSERT OR REPLACE INTO votes (map, voter, up) SELECT name, 'Al', 0 FROM maps WHERE name = "
             "'Park'",
             "INSERT OR REPLACE INTO votes (map, voter, up) SELECT name, 'Bo', 0 FROM maps WHERE name = "
             "'Park'",
             "INSERT OR REPLACE INTO votes (map, voter, up) SELECT name, 'Cy', 1 FROM maps WHERE name = "
             "'Park'",
         }) {
        // By default SQLite fires no delete triggers for a row that REPLACE removes. Tallies kept
        // by triggers alone would go on counting the vote that Bo had given Park.
        run_on_file(folder.path(), older_vote);
    }

    Database database(folder.path());
    Accounts accounts(database);
    SharedMaps maps(database, accounts);
    const auto listed = [&](const char* map) {
        return database.run("SELECT sum(up), sum(1 - up) FROM votes WHERE map = ?", {std::string_view(map)})
            .front();
    };
    // Read from the votes themselves, to be sure of the starting point. Mall has Al and Bo for it
    // and Cy, Di and Ed against; Park has Cy for it and Al and Bo against.
    ASSERT_EQ(listed("Mall"), (Database::Row{"2", "3"}));
    ASSERT_EQ(listed("Park"), (Database::Row{"1", "2"}));
    std::string list = maps.community_list();
    // Hill leads by two and is the only one in this section, as the other two each trail by one.
    EXPECT_THAT(list,
                HasSubstr("[Top_rated]<br>nimi1=Hill<br>up1=2<br>down1=0<br>kuvaus1=<br>[Newest_maps]"));
    EXPECT_THAT(
        list, HasSubstr("nimi1=Park<br>up1=1<br>down1=2<br>kuvaus1=<br>nimi2=Mall<br>up2=2<br>down2=3<br>"));

    // This server's votes count on from there.
    vote(database, "Park", "Al", 1);
    vote(database, "Park", "Di", 1);
    list = maps.community_list();
    EXPECT_THAT(list, HasSubstr("[Top_rated]<br>nimi1=Hill<br>up1=2<br>down1=0<br>kuvaus1=<br>nimi2=Park<br>"
                                "up2=3<br>down2=1<br>"));
}

}  // namespace
}  // namespace vyx::server
