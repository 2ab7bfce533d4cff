#include "server/daily_shares.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "server/database.hpp"
#include "server/web/accounts.hpp"
#include "support/temp_folder.hpp"

namespace vyx::server {
namespace {

using namespace std::chrono_literals;

TEST(DailyShares, AClientAddsItsShareInADayAndItsNetworkTwice) {
    DailyShares shares({.client = 100, .network = 200});
    const Clock::time_point start = Clock::time_point() + 1000h;
    const auto add = [&](const char* client, std::int64_t bytes, Clock::time_point when) {
        if (!shares.hold(client, bytes, when)) return false;
        shares.count(client, bytes, when);
        return true;
    };

    // One client fills its share to the byte; what would take it past is refused.
    EXPECT_TRUE(shares.have_room("192.0.2.1", start));
    EXPECT_TRUE(add("192.0.2.1", 60, start));
    EXPECT_FALSE(add("192.0.2.1", 41, start + 1min));
    EXPECT_FALSE(shares.have_room("192.0.2.1", start + 1min));
    // A share so refused is spent, though something smaller would still fit.
    EXPECT_FALSE(add("192.0.2.1", 40, start + 1min));
    // What was freed gives no room back.
    shares.count("192.0.2.1", -60, start + 2min);
    EXPECT_FALSE(shares.have_room("192.0.2.1", start + 2min));

    // Its neighbours in the /24 have the rest of the network's share together; other networks have all of
    // theirs.
    EXPECT_TRUE(add("192.0.2.2", 100, start));
    EXPECT_TRUE(add("192.0.2.3", 40, start));
    EXPECT_FALSE(add("192.0.2.4", 1, start));
    EXPECT_FALSE(shares.have_room("192.0.2.3", start));
    EXPECT_TRUE(shares.have_room("192.0.3.1", start));
    EXPECT_TRUE(add("not an address", 100, start));
    shares.count("2001:db8:1:1::/64", 200, start);
    EXPECT_FALSE(shares.have_room("2001:db8:1:2::/64", start));
    EXPECT_TRUE(shares.have_room("2001:db8:2:1::/64", start));

    // A day later all of it still counts, and an hour after that none.
    EXPECT_FALSE(shares.have_room("192.0.2.1", start + 24h));
    EXPECT_FALSE(shares.have_room("192.0.2.3", start + 24h));
    EXPECT_TRUE(shares.have_room("192.0.2.1", start + 25h));
    EXPECT_TRUE(shares.have_room("192.0.2.3", start + 25h));
    EXPECT_TRUE(shares.have_room("2001:db8:1:2::/64", start + 25h));

    // A spent share has room again once some of what it holds no longer counts, and holds the rest.
    EXPECT_TRUE(add("198.51.100.1", 30, start));
    EXPECT_TRUE(add("198.51.100.1", 60, start + 2h));
    EXPECT_FALSE(add("198.51.100.1", 20, start + 2h));
    EXPECT_FALSE(add("198.51.100.1", 1, start + 24h));
    EXPECT_TRUE(add("198.51.100.1", 40, start + 25h));
    EXPECT_FALSE(add("198.51.100.1", 1, start + 25h));
}

TEST(DailyShares, TheDatabaseCountsWhatEachStatementAdds) {
    constexpr std::int64_t share = 1024 * 1024;
    const TempFolder folder;
    Database database(folder.path(), Database::unlimited, {.client = share, .network = 2 * share});
    const auto in_use = [&] {
        return std::stoll(database
                              .value("SELECT page_count * page_size FROM pragma_page_count(), "
                                     "pragma_page_size()")
                              .value());
    };
    const std::string map(100'000, 'a');
    const auto share_a_map = [&](const std::string& client, std::int64_t number) {
        return database.run_if_room(
            client, "INSERT INTO maps (name, owner, description, icon, text) VALUES (?, '', '', x'', ?)",
            {std::to_string(number), map});
    };

    // Filled to within a map of its share, and never past it.
    const std::int64_t before = in_use();
    std::int64_t maps = 0;
    while (maps < 100 && share_a_map("192.0.2.1", maps)) ++maps;
    EXPECT_LE(in_use() - before, share);
    EXPECT_GT(in_use() - before, share - 2 * static_cast<std::int64_t>(map.size()));
    EXPECT_EQ(database.value("SELECT count(*) FROM maps"), std::to_string(maps));

    // A replacement is never refused, but what it adds counts, here against the network's share, which the
    // neighbours then spend.
    database.run("INSERT INTO accounts (name, password_hash) VALUES ('Al', '')");
    for (const std::int64_t length : {share / 4, share / 2}) {
        database.run_counted("192.0.2.1", "UPDATE accounts SET profile = ? WHERE name = 'Al'",
                             {std::string(length, 'p')});
    }
    EXPECT_EQ(database.value("SELECT length(profile) FROM accounts"), std::to_string(share / 2));
    while (maps < 100 && share_a_map("192.0.2.2", maps)) ++maps;
    EXPECT_LE(in_use() - before, 2 * share);
    EXPECT_GT(in_use() - before, 2 * share - 2 * static_cast<std::int64_t>(map.size()));
    EXPECT_TRUE(share_a_map("198.51.100.1", maps));
}

TEST(DailyShares, ANetworksNewAccountsBringNoMoreProfilesThanItsShareHolds) {
    // Profile uploads are never refused, so each account must have its profile's room counted up front.
    constexpr std::int64_t share = 64 * 1024;
    const TempFolder folder;
    Database database(folder.path(), Database::unlimited, {.client = share, .network = 2 * share});
    Accounts accounts(database);
    const auto in_use = [&] {
        return std::stoll(database
                              .value("SELECT page_count * page_size FROM pragma_page_count(), "
                                     "pragma_page_size()")
                              .value());
    };
    const std::string largest_profile(Accounts::max_profile_bytes, '7');
    const auto profile_room = static_cast<std::int64_t>(Accounts::max_profile_bytes);

    // A crowd of one /24, each account from an address of its own: first the accounts, while they are small,
    // then their profiles.
    const auto client = [](int account) { return fmt::format("198.51.100.{}", account); };
    const auto name = [](int account) { return fmt::format("Crowd{}", account); };
    const std::int64_t before = in_use();
    int registered = 0;
    while (registered < 16 &&
           accounts.create({.fields = {{"name", name(registered + 1)}, {"pass", "Sesame42"}},
                            .client = client(registered + 1)}) == answer("Registered")) {
        ++registered;
    }
    for (int account = 1; account <= registered; ++account) {
        const wire::Form saved{
            {"name", name(account)}, {"date", "7"}, {"profile", largest_profile}, {"pass", "Sesame42"}};
        EXPECT_EQ(accounts.save_profile({.fields = saved, .client = client(account)}), answer("Saved"));
    }
    EXPECT_GE(registered, 2);
    EXPECT_LT(in_use() - before, 2 * share + 2 * profile_room) << registered << " accounts";

    // Another network still registers.
    EXPECT_EQ(accounts.create({.fields = {{"name", "Zed"}, {"pass", "Sesame42"}}, .client = "203.0.113.9"}),
              answer("Registered"));
}

}  // namespace
}  // namespace vyx::server
