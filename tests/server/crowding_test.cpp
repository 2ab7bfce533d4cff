#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <thread>

#include <fmt/format.h>

#include "server/connection_budget.hpp"
#include "server/database.hpp"
#include "server/harness.hpp"
#include "server/relay/relay.hpp"
#include "server/throttle.hpp"
#include "server/web/doorway.hpp"

namespace vyx::server {
namespace {

using namespace std::chrono_literals;
using Sockets = std::vector<std::unique_ptr<Socket>>;

const std::string password = "Sesame42";
/// Far longer than a free worker takes to answer, far shorter than the waits that a crowd used to cause.
constexpr std::int64_t a_moment_ms = 2000;

std::string from(const std::string& address) {
    return fmt::format("X-Forwarded-For: {}\r\n", address);
}

std::string registration(const std::string& name, const std::string& address) {
    return request_text("GET", "cloud.php", {{"act", "register"}, {"name", name}, {"pass", password}}, "",
                        from(address));
}

std::string login(const std::string& pass, const std::string& address, const std::string& name = "Al") {
    return request_text("GET", "cloud.php", {{"act", "login"}, {"pass", pass}, {"name", name}}, "",
                        from(address));
}

const std::string logged_in = "NO_PROFILE|";

const std::string news_request = request_text("GET", "vyx_news.html", {});

/// A map upload whose head comes whole and whose body never ends. The server says when a worker has it.
std::string endless_upload(const std::string& address) {
    return fmt::format(
        "POST /VYX_ingame/map.php?act=upload HTTP/1.1\r\n{}"
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 3000000\r\n"
        "Expect: 100-continue\r\n\r\n",
        from(address));
}

/// A request for the news whose head is the given size, in headers that the parser takes.
std::string news_request_of(std::size_t size) {
    constexpr std::size_t line = 1000;
    std::string head = "GET /VYX_ingame/vyx_news.html HTTP/1.1\r\n";
    const auto pad = [&](std::size_t bytes) {
        head += fmt::format("X-Pad: {}\r\n", std::string(bytes - 9, 'a'));
    };
    while (size - head.size() >= 2 * line) pad(line);
    pad(size - head.size() - 2);
    return head + "\r\n";
}

/// For a connection that never sends a byte.
std::string nothing(int /*index*/) {
    return "";
}

/// Each request on a connection of its own, all sent before any answer is read.
Sockets send_at_once(int port, int count, const std::function<std::string(int)>& request,
                     const char* local_address = nullptr) {
    Sockets sockets;
    for (int index = 0; index < count; ++index) {
        sockets.push_back(std::make_unique<Socket>(port, local_address));
        sockets.back()->write(request(index));
    }
    return sockets;
}

std::vector<std::string> bodies(const Sockets& sockets) {
    std::vector<std::string> bodies;
    for (const auto& socket : sockets) bodies.push_back(socket->read_response().body);
    return bodies;
}

std::ptrdiff_t count_closed(const Sockets& sockets) {
    return std::ranges::count_if(sockets, [](const auto& socket) { return socket->was_closed(); });
}

class Crowding : public ServerProcess {
protected:
    void SetUp() override {
        start();
        ASSERT_EQ(http_exchange(port, registration("Al", "192.0.2.1")).body, "Registered|");
    }

    std::string redeem(const std::string& code, const std::string& address) {
        return request("GET", "redeem_codes.php",
                       {{"act", "redeem"}, {"inputCode", code}, {"inputUser", "Al"}}, "", from(address))
            .body;
    }

    /// Accounts named PREFIX0, PREFIX1 and so on, each with Al's password, made without a hash each.
    void make_accounts(const std::string& prefix, int count) {
        Database(folder / "data")
            .run(
                "WITH RECURSIVE numbers(number) AS (SELECT 0 UNION ALL SELECT number + 1 FROM numbers "
                "WHERE number + 1 < ?) INSERT INTO accounts (name, password_hash) SELECT ? || number, "
                "password_hash FROM numbers, accounts WHERE name = 'Al'",
                {std::int64_t{count}, prefix});
    }

    /// How long a request for the news takes to be answered.
    std::int64_t news_time_ms() {
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_EQ(http_exchange(port, news_request).status, 200);
        const auto taken = std::chrono::steady_clock::now() - asked;
        return std::chrono::duration_cast<std::chrono::milliseconds>(taken).count();
    }
};

TEST_F(Crowding, AStormOfPasswordHashesLeavesTheOthersServed) {
    constexpr int storm = 150;
    struct Case {
        const char* attack;
        std::function<std::string(int)> request;
        std::string granted;
        int most_granted;
    };
    const std::vector<Case> cases{
        {"registrations from one address",
         [](int index) { return registration(fmt::format("one{}", index), "198.51.100.1"); }, "Registered|",
         5},
        // Only the queue for the hashes holds these back.
        {"registrations from as many addresses",
         [](int index) {
             return registration(fmt::format("many{}", index), fmt::format("10.0.0.{}", index));
         },
         "Registered|", storm / 3},
        {"right logins from one address", [](int) { return login(password, "198.51.100.3"); }, "NO_PROFILE|",
         20},
    };
    for (const Case& attack : cases) {
        const Sockets sockets = send_at_once(port, storm, attack.request);
        EXPECT_LT(news_time_ms(), a_moment_ms) << attack.attack;
        const std::ptrdiff_t granted = std::ranges::count(bodies(sockets), attack.granted);
        EXPECT_GE(granted, 1) << attack.attack;
        EXPECT_LE(granted, attack.most_granted) << attack.attack;
    }
    EXPECT_EQ(http_exchange(port, login(password, "192.0.2.99")).body, "NO_PROFILE|");
}

TEST_F(Crowding, ARealPlayerGetsInThroughACrowdOnTheHashes) {
    constexpr int crowd_size = 200;
    constexpr int logins_per_second = 110;
    constexpr int tries = 3;
    struct Case {
        const char* crowd;
        std::function<std::string(int)> address;
        bool player_proved_before;
    };
    const std::vector<Case> cases{
        // One network's requests wait behind its own, and the player's network has had no turn.
        {"addresses of one /24", [](int member) { return fmt::format("203.0.113.{}", member); }, false},
        {"/64 networks of one /56", [](int member) { return fmt::format("2001:db8:7:{:x}::1", member); },
         false},
        // One owner of a /48, as one subscriber may be, calling from as many /56s.
        {"/56 networks of one /48", [](int member) { return fmt::format("2001:db8:8:{:x}00::1", member); },
         false},
        // Too many networks to be served before the player; but his password, proved before, costs no hash.
        {"addresses of as many networks",
         [](int member) { return fmt::format("10.{}.{}.1", member / 100, member % 100); }, true},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const Case& crowd = cases[index];
        const std::string player = fmt::format("Player{}", index);
        const std::string prefix = fmt::format("C{}n", index);
        make_accounts(player, 1);
        make_accounts(prefix, crowd_size);
        const std::string player_address = fmt::format("192.0.2.{}", 100 + index);
        const std::string player_login = login(password, player_address, player + "0");
        if (crowd.player_proved_before) ASSERT_EQ(http_exchange(port, player_login).body, logged_in);

        // Each logs in to an account of its own with the right password.
        const Crowd attack(port, logins_per_second, 4s, [&](int request) {
            const int member = request % crowd_size;
            return login(password, crowd.address(member), prefix + std::to_string(member));
        });
        std::this_thread::sleep_for(1s);
        int got_in = 0;
        for (int attempt = 0; attempt < tries; ++attempt) {
            got_in += http_exchange(port, player_login).body == logged_in ? 1 : 0;
            std::this_thread::sleep_for(500ms);
        }
        EXPECT_EQ(got_in, tries) << crowd.crowd;
    }
}

TEST_F(Crowding, ARightPasswordTurnedAwayIsNoFailedGuess) {
    // A spent allowance of password checks.
    const std::string thrifty = "192.0.2.50";
    for (int check = 0; check < 20; ++check)
        ASSERT_EQ(http_exchange(port, login(password, thrifty)).body, logged_in);
    for (int check = 0; check < Throttle::free_guesses; ++check)
        ASSERT_EQ(http_exchange(port, login(password, thrifty)).body, "-1");
    // Time enough for one more check.
    std::this_thread::sleep_for(3500ms);
    EXPECT_EQ(http_exchange(port, login(password, thrifty)).body, logged_in);

    // A busy server: two networks, each with as many logins under way at once as may be, to accounts whose
    // passwords have not been proved yet. Those turned away must leave room for nine guesses after them.
    const std::vector<std::string> neighbours{"198.51.100.7", "203.0.113.7"};
    make_accounts("Busy", 2);
    const auto busy_login = [&](std::size_t index, const std::string& pass) {
        return login(pass, neighbours[index], fmt::format("Busy{}", index));
    };
    std::vector<Sockets> bursts(neighbours.size());
    for (std::size_t index = 0; index < neighbours.size(); ++index) {
        bursts[index] =
            send_at_once(port, Throttle::free_guesses, [&](int) { return busy_login(index, password); });
    }
    for (const Sockets& burst : bursts) bodies(burst);
    for (std::size_t index = 0; index < neighbours.size(); ++index) {
        for (int guess = 1; guess < Throttle::free_guesses; ++guess)
            ASSERT_EQ(http_exchange(port, busy_login(index, "wrong")).body, "-1");
        EXPECT_EQ(http_exchange(port, busy_login(index, password)).body, logged_in) << neighbours[index];
    }
}

TEST_F(Crowding, ARegistrationTurnedAwayUnhashedIsNoneOfTheFive) {
    // A player who has spent his password checks and keeps trying to register.
    const std::string eager = "192.0.2.60";
    for (int check = 0; check < 20; ++check)
        ASSERT_EQ(http_exchange(port, login(password, eager)).body, logged_in);
    for (int attempt = 0; attempt < 5; ++attempt)
        ASSERT_EQ(http_exchange(port, registration(fmt::format("Eager{}", attempt), eager)).body, "-1");
    // Time enough for one more check.
    std::this_thread::sleep_for(3500ms);
    EXPECT_EQ(http_exchange(port, registration("Eager", eager)).body, "Registered|");
}

TEST_F(Crowding, GuessesAreCountedBeforeTheyAreTried) {
    // A right password takes back its own count, and only that.
    for (int again = 0; again < Throttle::free_guesses + 5; ++again)
        ASSERT_EQ(http_exchange(port, login(password, "192.0.2.2")).body, "NO_PROFILE|") << again;
    ASSERT_EQ(run({"code", "5", "CODE-ONE"}), 0);
    ASSERT_EQ(run({"code", "5", "CODE-TWO"}), 0);
    for (int guess = 1; guess < Throttle::free_guesses; ++guess) redeem("BAD", "192.0.2.4");
    EXPECT_EQ(redeem("CODE-ONE", "192.0.2.4"), "5|");
    redeem("BAD", "192.0.2.4");
    EXPECT_EQ(redeem("CODE-TWO", "192.0.2.4"), "-1|");

    // Guesses that are still under way when the right password comes: more than are free, fewer than the
    // password checks that an address may ask for, and the right one comes once two of them have been hashed
    // and there is room to wait for a hashing turn.
    const int guessed = Throttle::free_guesses + 1;
    const Sockets guesses = send_at_once(port, guessed, [](int) { return login("wrong", "192.0.2.3"); });
    ASSERT_TRUE(eventually([&] { return std::ranges::count_if(guesses, &Socket::has_news) >= 3; }));
    EXPECT_EQ(http_exchange(port, login(password, "192.0.2.3")).body, "-1");
    EXPECT_EQ(std::ranges::count(bodies(guesses), "-1"), guessed);
}

TEST_F(Crowding, AnIpv6NetworkIsOneGuesser) {
    ASSERT_EQ(run({"code", "5", "GOOD"}), 0);
    for (int guess = 1; guess <= Throttle::free_guesses; ++guess)
        redeem("BAD", fmt::format("2001:db8:5:6::{:x}", guess));
    EXPECT_EQ(redeem("GOOD", "2001:db8:5:6:ffff::1"), "-1|");
    EXPECT_EQ(redeem("GOOD", "2001:db8:5:7::1"), "5|");
}

TEST_F(Crowding, IdleAndSlowConnectionsHoldNoWorker) {
    const Sockets idle = send_at_once(port, 300, nothing);
    const Sockets slow =
        send_at_once(port, 50, [](int) { return "GET /VYX_ingame/vyx_news.html HTTP/1.1\r\n"; });
    EXPECT_EQ(http_exchange(port, news_request).status, 200);
    EXPECT_EQ(count_closed(idle), 0) << "the news came only once the idle connections were given up";

    // However it trickles in, a request head has a few seconds to come whole.
    const auto given_up = std::chrono::steady_clock::now() + 15s;
    while (count_closed(slow) < std::ssize(slow) && std::chrono::steady_clock::now() < given_up) {
        for (const auto& socket : slow) socket->write("X");
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(count_closed(slow), std::ssize(slow));
    EXPECT_EQ(count_closed(idle), std::ssize(idle));
}

TEST_F(Crowding, AHeadIsAtMost16KiB) {
    const struct {
        std::size_t size;
        int status;
    } heads[]{{Doorway::longest_head, 200}, {Doorway::longest_head + 1, 0}, {20'480, 0}};
    for (const auto& [size, status] : heads)
        EXPECT_EQ(http_exchange(port, news_request_of(size)).status, status) << size;
}

TEST_F(Crowding, SlowBodiesHoldTheWorkersOnlyForAWhile) {
    struct Case {
        const char* attack;
        std::vector<const char*> sources;
        int uploads_each;
        std::size_t piece;  ///< What each upload sends every tenth of a second.
    };
    const std::vector<const char*> four_addresses{"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"};
    // Each attack takes every worker, a share from each address or all of them through the proxy.
    const std::vector<Case> cases{
        {"bodies that trickle from four addresses", four_addresses, Doorway::workers_per_client, 1},
        {"bodies that trickle through the proxy", {"127.0.0.1"}, Doorway::workers, 1},
        {"bodies that keep up the least rate", four_addresses, Doorway::workers_per_client,
         Doorway::least_rate / 8},
    };
    for (const Case& attack : cases) {
        Sockets uploads;
        for (const char* source : attack.sources) {
            const auto upload = [](int index) { return endless_upload(fmt::format("198.51.100.{}", index)); };
            std::ranges::move(send_at_once(port, attack.uploads_each, upload, source),
                              std::back_inserter(uploads));
        }
        ASSERT_TRUE(eventually([&] { return std::ranges::all_of(uploads, &Socket::has_news); }))
            << attack.attack;
        const auto held = std::chrono::steady_clock::now();

        // From another address, and through the proxy.
        Sockets news = send_at_once(
            port, 1, [](int) { return news_request; }, "127.0.0.6");
        news.push_back(std::make_unique<Socket>(port));
        news.back()->write(request_text("GET", "vyx_news.html", {}, "", from("192.0.2.66")));
        const std::string piece(attack.piece, 'a');
        const auto given_up = held + std::chrono::milliseconds(a_moment_ms);
        while (!std::ranges::all_of(news, &Socket::has_news) && std::chrono::steady_clock::now() < given_up) {
            for (const auto& upload : uploads) upload->write(piece);
            std::this_thread::sleep_for(100ms);
        }
        for (const auto& socket : news) ASSERT_TRUE(socket->has_news()) << attack.attack;
        for (const std::string& body : bodies(news))
            EXPECT_THAT(body, testing::EndsWith("|")) << attack.attack;
        EXPECT_TRUE(eventually([&] { return count_closed(uploads) == std::ssize(uploads); }))
            << attack.attack;
    }
}

TEST_F(Crowding, WholeHeadsWhoseBodiesNeverComeHoldNoHonestClientUp) {
    const struct {
        const char* asked;
        std::string request;
        std::string answer;
    } honest[]{
        {"the news", news_request, get("vyx_news.html")},
        {"a login", login(password, "192.0.2.70"), logged_in},
        {"the map list", request_text("GET", "map.php", {{"act", "main"}}),
         get("map.php", {{"act", "main"}})},
    };
    // Each of 32 addresses, of as many networks, holds its share of connections with a whole upload head and
    // nothing after it: more than the workers could wait out in a moment.
    constexpr int addresses = 32;
    Sockets heads;
    for (int index = 0; index < addresses; ++index) {
        const std::string source = fmt::format("127.{}.{}.2", 10 + index / 100, index % 100);
        std::ranges::move(send_at_once(
                              port, Doorway::workers_per_client,
                              [](int) {
                                  return "POST /VYX_ingame/map.php?act=upload HTTP/1.1\r\n"
                                         "Content-Type: application/x-www-form-urlencoded\r\n"
                                         "Content-Length: 1000\r\n\r\n";
                              },
                              source.c_str()),
                          std::back_inserter(heads));
    }
    std::this_thread::sleep_for(300ms);
    for (const auto& [asked, request, answer] : honest) {
        const auto sent = std::chrono::steady_clock::now();
        EXPECT_EQ(http_exchange(port, request).body, answer) << asked;
        EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::milliseconds(a_moment_ms)) << asked;
    }
    EXPECT_TRUE(eventually([&] { return count_closed(heads) == std::ssize(heads); }));
}

TEST_F(Crowding, WhatBodiesHoldIsBoundedByAddressAndNetwork) {
    // Each body but its last byte, fast; then as many fit as the bound allows, and the rest are dropped.
    const std::size_t length = 3'000'000;
    const std::string head = fmt::format(
        "POST /VYX_ingame/map.php?act=upload HTTP/1.1\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n",
        length);
    const std::string body(length - 1, 'a');
    const struct {
        const char* sender;
        std::vector<std::string> sources;
        int each;
        std::size_t bound;
    } cases[]{
        {"one address", {"127.0.40.2"}, 4, Doorway::Bytes{}.per_client},
        {"three addresses of one network",
         {"127.0.41.2", "127.0.41.3", "127.0.41.4"},
         2,
         Doorway::Bytes{}.per_network},
    };
    const std::size_t descriptors = open_descriptors();
    for (const auto& sender : cases) {
        Sockets uploads;
        for (int index = 0; index < sender.each; ++index) {
            for (const std::string& source : sender.sources) {
                uploads.push_back(std::make_unique<Socket>(port, source.c_str()));
                uploads.back()->write(head);
                uploads.back()->write(body);
            }
        }
        const std::ptrdiff_t fitting = static_cast<std::ptrdiff_t>(sender.bound / (length - 1));
        EXPECT_TRUE(eventually([&] { return count_closed(uploads) == std::ssize(uploads) - fitting; }))
            << sender.sender;
        std::this_thread::sleep_for(200ms);
        EXPECT_EQ(count_closed(uploads), std::ssize(uploads) - fitting) << sender.sender;
        // Another network is served meanwhile.
        Socket news(port, "127.0.42.2");
        news.write(news_request);
        EXPECT_EQ(news.read_response().status, 200) << sender.sender;
    }
    // No more than before: a connection that was still closing then may have gone since.
    EXPECT_TRUE(eventually([&] { return open_descriptors() <= descriptors; }))
        << open_descriptors() << " open, " << descriptors << " before";
}

TEST_F(Crowding, AnAddressGetsAShareOfTheConnectionsAndWorkers) {
    constexpr int too_many = Doorway::connections_per_client + 72;
    const Sockets idle = send_at_once(port, too_many, nothing, "127.0.0.2");
    ASSERT_TRUE(eventually([&] { return count_closed(idle) >= 72; }));
    EXPECT_EQ(count_closed(idle), 72);

    // Bodies that are promised and never come.
    const auto upload = [](int) {
        return "POST /VYX_ingame/cloud.php?act=save HTTP/1.1\r\n"
               "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 100\r\n\r\n";
    };
    const Sockets uploads = send_at_once(port, Doorway::workers + 8, upload, "127.0.0.3");
    EXPECT_EQ(http_exchange(port, news_request).status, 200);
    EXPECT_TRUE(std::ranges::none_of(uploads, &Socket::has_news))
        << "the news came only once the uploads were given up";
}

/// A server with few descriptors, and a relay beside its web service.
class OutOfDescriptors : public ServerProcess {
protected:
    static constexpr int descriptors = 256;
    static constexpr int budget = descriptors - static_cast<int>(ConnectionBudget::other_descriptors);
    /// What the web service may hold while the relay holds less than the half kept for it.
    static constexpr int web_share = budget - budget / 2;

    void SetUp() override {
        raise_open_file_limit();
        open_file_limit = descriptors;
        start({"--relay", "127.0.0.1", "--relay-port", "0"});
    }
};

TEST_F(OutOfDescriptors, TheRelaysPlayersComeInFirstAndWhomeverNoneIsLeftForIsToldAtOnce) {
    // Idle connections to the web service from four addresses, each as many as an address may hold there:
    // twice what the whole process may.
    constexpr int crowd_size = 4 * Doorway::connections_per_client;
    static_assert(crowd_size >= 2 * descriptors);
    Sockets crowd;
    const auto opened = std::chrono::steady_clock::now();
    for (const char* home : {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"}) {
        std::ranges::move(send_at_once(port, Doorway::connections_per_client, nothing, home),
                          std::back_inserter(crowd));
    }
    const auto ms_since = [](std::chrono::steady_clock::time_point start) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count();
    };

    // The relay still takes four hosts and six joiners, each at once, while the crowd's heads are still due.
    std::deque<Peer> players;
    int let_in = 0;
    const auto at_once = [&](const std::function<bool(Peer&)>& call) {
        const auto asked = std::chrono::steady_clock::now();
        const bool in = call(players.emplace_back(relay_port));
        if (in && ms_since(asked) < a_moment_ms) ++let_in;
    };
    for (int game = 0; game < 4; ++game)
        at_once([&](Peer& host) { return host.host(fmt::format("Game {}", game)); });
    for (int joiner = 0; joiner < 6; ++joiner) {
        at_once([&](Peer& player) {
            return player.join(fmt::format("Game {}", joiner % 4), fmt::format("Bo{}", joiner));
        });
    }
    EXPECT_EQ(let_in, 10);

    // Those of the crowd that the web service has no room for were closed at once, unread, as is a request
    // for the news: none waits for descriptors to come free.
    ASSERT_TRUE(eventually([&] { return count_closed(crowd) >= crowd_size - web_share; }));
    EXPECT_LT(ms_since(opened), a_moment_ms);
    EXPECT_EQ(count_closed(crowd), crowd_size - web_share);
    const auto asked = std::chrono::steady_clock::now();
    const Response news = http_exchange(port, news_request);
    EXPECT_EQ(news.status, 0) << news.body;
    EXPECT_LT(ms_since(asked), a_moment_ms);

    // The relay takes players up to what the process may hold; past that a player is told so, in the words
    // that the game shows.
    std::string refusal;
    while (refusal.empty() && std::ssize(players) < 2 * budget) {
        Peer& player = players.emplace_back(relay_port);
        if (!player.host(fmt::format("More {}", players.size()))) refusal = player.refusal;
    }
    EXPECT_EQ(refusal, "Server was full..");
    EXPECT_GE(std::ssize(players) - 1, budget / 2);
    EXPECT_TRUE(std::ranges::all_of(players.begin(), players.end() - 1, &Peer::nothing_else_came));

    // Once the crowd has gone, the web service answers again.
    crowd.clear();
    EXPECT_TRUE(eventually([&] { return http_exchange(port, news_request).status == 200; }));
}

}  // namespace
}  // namespace vyx::server
