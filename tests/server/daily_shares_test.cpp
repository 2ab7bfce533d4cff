#include "server/daily_shares.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "server/database.hpp"
#include "server/web/accounts.hpp"
#include "support/temp_folder.hpp"

namespace vyx::server {
namespace {

using namespace std::chrono_literals;

TEST(DailyShares, TheWiderNetworkIsTheSubscribers) {
    const struct {
        const char* client;
        const char* wider;
    } cases[]{
        {"192.0.2.77", "192.0.2.0/24"},
        {"10.1.2.255", "10.1.2.0/24"},
        {"2001:db8:1:2::/64", "2001:db8:1::/48"},
        {"2001:db8:ffff:ffff::/64", "2001:db8:ffff::/48"},
        {"not an address", ""},
        {"", ""},
    };
    for (const auto& [client, wider] : cases) EXPECT_EQ(wider_network(client), wider) << client;
}

TEST(DailyShares, ANetworkAddsItsShareInADayAndAWiderOneTwice) {
    DailyShares shares({.network = 100, .wider = 200});
    const Clock::time_point start = Clock::time_point() + 1000h;

    // One network spends its share, the last addition taking it a little past.
    EXPECT_TRUE(shares.have_room("192.0.2.1", start));
    shares.count("192.0.2.1", 60, start);
    EXPECT_TRUE(shares.have_room("192.0.2.1", start));
    shares.count("192.0.2.1", 50, start + 1min);
    EXPECT_FALSE(shares.have_room("192.0.2.1", start + 1min));
    // What was freed gives no room back.
    shares.count("192.0.2.1", -110, start + 2min);
    EXPECT_FALSE(shares.have_room("192.0.2.1", start + 2min));

    // Its neighbours in the /24 have the rest of the wider share together; other networks have all of theirs.
    EXPECT_TRUE(shares.have_room("192.0.2.2", start));
    shares.count("192.0.2.2", 90, start);
    EXPECT_FALSE(shares.have_room("192.0.2.3", start));
    EXPECT_TRUE(shares.have_room("192.0.3.1", start));
    EXPECT_TRUE(shares.have_room("not an address", start));
    shares.count("2001:db8:1:1::/64", 200, start);
    EXPECT_FALSE(shares.have_room("2001:db8:1:2::/64", start));
    EXPECT_TRUE(shares.have_room("2001:db8:2:1::/64", start));

    // A day later all of it still counts, and an hour after that none.
    EXPECT_FALSE(shares.have_room("192.0.2.1", start + 24h));
    EXPECT_FALSE(shares.have_room("192.0.2.3", start + 24h));
    EXPECT_TRUE(shares.have_room("192.0.2.1", start + 25h));
    EXPECT_TRUE(shares.have_room("192.0.2.3", start + 25h));
    EXPECT_TRUE(shares.have_room("2001:db8:1:2::/64", start + 25h));
}

TEST(DailyShares, TheDatabaseCountsWhatEachStatementAdds) {
    constexpr std::int64_t share = 1024 * 1024;
    const TempFolder folder;
    Database database(folder.path(), Database::unlimited, {.network = share, .wider = 2 * share});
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

    const std::int64_t before = in_use();
    std::int64_t maps = 0;
    while (maps < 100 && share_a_map("192.0.2.1", maps)) ++maps;
    EXPECT_GE(in_use() - before, share);
    EXPECT_LT(in_use() - before, share + 2 * static_cast<std::int64_t>(map.size()));

    // A replacement is never refused, but what it adds counts, here against the wider share, which the
    // neighbours then spend.
    database.run("INSERT INTO accounts (name, password_hash) VALUES ('Al', '')");
    for (const std::int64_t length : {share / 4, share / 2}) {
        database.run_counted("192.0.2.1", "UPDATE accounts SET profile = ? WHERE name = 'Al'",
                             {std::string(length, 'p')});
    }
    EXPECT_EQ(database.value("SELECT length(profile) FROM accounts"), std::to_string(share / 2));
    while (maps < 100 && share_a_map("192.0.2.2", maps)) ++maps;
    EXPECT_GE(in_use() - before, 2 * share);
    EXPECT_LT(in_use() - before, 2 * share + 2 * static_cast<std::int64_t>(map.size()));
    EXPECT_TRUE(share_a_map("198.51.100.1", maps));
}

TEST(DailyShares, ANetworksNewAccountsBringNoMoreProfilesThanItsShareHolds) {
    // Profile uploads are never refused, so each account must have its profile's room counted up front.
    constexpr std::int64_t share = 64 * 1024;
    const TempFolder folder;
    Database database(folder.path(), Database::unlimited, {.network = share, .wider = 2 * share});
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
