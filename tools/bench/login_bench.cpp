#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include <fmt/format.h>

#include "bench.hpp"
#include "server/database.hpp"
#include "server/harness.hpp"
#include "server/web/web_service.hpp"

namespace vyx::bench {
namespace {

using namespace std::chrono_literals;

const std::string password = "Sesame42";
constexpr int logins_per_second = 110;
constexpr int player_logins = 20;

std::string login(const std::string& name, const std::string& address) {
    return server::request_text("GET", "cloud.php", {{"act", "login"}, {"pass", password}, {"name", name}},
                                "", fmt::format("X-Forwarded-For: {}\r\n", address));
}

struct Attack {
    std::string crowd;
    int size;
    std::function<std::string(int)> address;
    bool player_proved_before;
};

/// A crowd logs in to accounts of its own with the right passwords, while a player tries to log in.
void run(const Attack& attack) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("vyx-login-bench-{}", ::getpid());
    std::filesystem::remove_all(folder);
    {
        server::Database database(folder);
        server::WebService web(database, nullptr, "127.0.0.1", 0);
        const int port = web.port();
        server::http_exchange(
            port, server::request_text("GET", "cloud.php",
                                       {{"act", "register"}, {"name", "Player"}, {"pass", password}}, "",
                                       "X-Forwarded-For: 192.0.2.1\r\n"));
        database.run(
            "WITH RECURSIVE numbers(number) AS (SELECT 0 UNION ALL SELECT number + 1 FROM numbers "
            "WHERE number + 1 < ?) INSERT INTO accounts (name, password_hash) SELECT 'C' || number, "
            "password_hash FROM numbers, accounts WHERE name = 'Player'",
            {std::int64_t{attack.size}});
        const std::string player = login("Player", "192.0.2.2");
        if (attack.player_proved_before) server::http_exchange(port, player);

        const server::Crowd crowd(port, logins_per_second, 30s, [&](int request) {
            const int member = request % attack.size;
            return login(fmt::format("C{}", member), attack.address(member));
        });
        std::this_thread::sleep_for(1s);
        int got_in = 0;
        Timings timings;
        const auto first_try = std::chrono::steady_clock::now();
        std::optional<std::chrono::steady_clock::duration> first_in;
        for (int attempt = 0; attempt < player_logins; ++attempt) {
            timings.time([&] {
                if (server::http_exchange(port, player).body != "NO_PROFILE|") return;
                ++got_in;
                if (!first_in) first_in = std::chrono::steady_clock::now() - first_try;
            });
            std::this_thread::sleep_for(500ms);
        }
        const std::string first = first_in ? fmt::format("the first {:.1f} s after the first try",
                                                         std::chrono::duration<double>(*first_in).count())
                                           : std::string("none");
        report(fmt::format("Player's logins, {}{}", attack.crowd,
                           attack.player_proved_before ? ", proved before" : ""),
               fmt::format("{} of {} in, {}; {:.0f} ms median, {:.0f} ms slowest", got_in, player_logins,
                           first, timings.percentile(50), timings.percentile(100)),
               "all in, each within seconds");
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

void crowded_logins() {
    const auto one_each = [](int member) { return fmt::format("10.{}.{}.1", member / 100, member % 100); };
    const auto one_56 = [](int member) { return fmt::format("2001:db8:7:{:x}::1", member); };
    const std::vector<Attack> attacks{
        {"200 /64s of one /56 at 110 a second", 200, one_56, false},
        {"200 addresses at 110 a second", 200, one_each, false},
        {"200 addresses at 110 a second", 200, one_each, true},
        {"1,000 addresses at 110 a second", 1000, one_each, false},
        {"1,000 addresses at 110 a second", 1000, one_each, true},
    };
    for (const Attack& attack : attacks) run(attack);
}

}  // namespace vyx::bench
