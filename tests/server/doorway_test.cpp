#include "server/web/doorway.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "server/harness.hpp"
#include "server/relay/relay.hpp"
#include "server/web/http_reader.hpp"

namespace vyx::server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

const std::string greeting = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello";

void greet(Visit& visit) {
    visit.write(greeting.data(), greeting.size());
}

std::size_t no_body(const Doorway::Head& /*head*/) {
    return 0;
}

TEST(DoorwayStart, AThreadThatCannotStartFailsTheStartAndHoldsNothing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The first worker, one among them, and the thread of the door itself, which starts last.
    for (const int failing : {0, Doorway::workers / 2, Doorway::workers}) {
        EXPECT_EXIT(
            {
                alarm(5);
                int started = 0;
                const auto start = [&](std::function<void()> run) {
                    if (started++ == failing)
                        throw std::system_error(
                            std::make_error_code(std::errc::resource_unavailable_try_again));
                    return Doorway::start_thread(std::move(run));
                };
                try {
                    const Doorway door("127.0.0.1", 0, greet, no_body, {},
                                       std::make_shared<ConnectionBudget>(), start);
                } catch (const std::system_error&) {
                    std::_Exit(0);
                }
                std::_Exit(1);
            },
            testing::ExitedWithCode(0), "")
            << failing;
    }
}

TEST(Doorway, AFailureOnTheDoorsOwnThreadDropsOnlyItsConnection) {
    const Doorway door("127.0.0.1", 0, greet, [](const Doorway::Head& head) -> std::size_t {
        if (head.path == "/full") throw std::bad_alloc();
        if (head.path == "/broken") throw std::runtime_error("broken");
        return 0;
    });
    const char* const from = "127.0.0.2";
    for (const char* path : {"/full", "/broken"}) {
        // More than one address may hold open: each failure must give its connection back.
        std::vector<std::unique_ptr<Socket>> failing;
        for (int index = 0; index < Doorway::connections_per_client + 2; ++index) {
            failing.push_back(std::make_unique<Socket>(door.port(), from));
            failing.back()->write(fmt::format("GET {} HTTP/1.1\r\n\r\n", path));
        }
        // At once, not when the head's time would have run out.
        const auto given_up = std::chrono::steady_clock::now() + Doorway::head_deadline / 2;
        while (!std::ranges::all_of(failing, &Socket::was_closed) &&
               std::chrono::steady_clock::now() < given_up)
            std::this_thread::sleep_for(10ms);
        EXPECT_TRUE(std::ranges::all_of(failing, &Socket::was_closed)) << path;
        Socket fine(door.port(), from);
        fine.write("GET /fine HTTP/1.1\r\n\r\n");
        EXPECT_EQ(fine.read_response().body, "hello") << path;
    }
}

TEST(Doorway, OneNetworkHoldsNoMoreThanItsShareOfTheConnections) {
    raise_open_file_limit();
    const Doorway door("127.0.0.1", 0, greet, no_body);
    const auto ask = [&](const std::string& from) {
        auto socket = std::make_unique<Socket>(door.port(), from.c_str());
        socket->write("GET / HTTP/1.1\r\n\r\n");
        return socket;
    };
    // Each address of one network holds what an address may, and together they would hold more than the
    // network may. Their heads are due only seconds later.
    constexpr int addresses = Doorway::connections_per_network / Doorway::connections_per_client + 2;
    std::vector<std::unique_ptr<Socket>> crowd;
    for (int address = 0; address < addresses; ++address) {
        for (int index = 0; index < Doorway::connections_per_client; ++index) {
            crowd.push_back(
                std::make_unique<Socket>(door.port(), fmt::format("127.0.100.{}", 2 + address).c_str()));
        }
    }
    const auto closed = [&] { return std::ranges::count_if(crowd, &Socket::was_closed); };
    const std::ptrdiff_t too_many = std::ssize(crowd) - Doorway::connections_per_network;
    EXPECT_TRUE(eventually([&] { return closed() >= too_many; }));

    // A neighbour finds the network full at once; another network is served.
    const auto neighbour = ask("127.0.100.250");
    EXPECT_EQ(ask("127.0.101.2")->read_response().body, "hello");
    EXPECT_EQ(neighbour->read_response().status, 0);
    EXPECT_EQ(closed(), too_many);

    // Once the crowd has gone, so has the network's bound.
    crowd.clear();
    EXPECT_TRUE(eventually([&] { return ask("127.0.100.250")->read_response().body == "hello"; }));
}

/// Notes the path of each request as a worker takes it up, serves requests for /hold only once let go, and
/// takes a while over every other: long enough that no worker takes up another before all have one.
class Desk {
public:
    void serve(Visit& visit) {
        std::string head(256, '\0');
        head.resize(static_cast<std::size_t>(visit.read(head.data(), head.size())));
        const std::string path = head.substr(4, head.find(' ', 4) - 4);
        std::unique_lock lock(mutex_);
        taken.push_back(path);
        if (path == "/hold") {
            ++held_;
            changed_.notify_all();
            changed_.wait(lock, [&] { return let_go_; });
        }
        lock.unlock();
        if (path != "/hold") std::this_thread::sleep_for(100ms);
        greet(visit);
    }

    void wait_for_held(int count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return held_ == count; });
    }

    void let_go() {
        const std::scoped_lock lock(mutex_);
        let_go_ = true;
        changed_.notify_all();
    }

    std::vector<std::string> taken;  ///< Read once every request is answered.

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int held_ = 0;
    bool let_go_ = false;
};

TEST(Doorway, WholeRequestsWaitForAWorkerByNetworkAndEachNetworkOnlySoMany) {
    Desk desk;
    const Doorway door("127.0.0.1", 0, std::bind_front(&Desk::serve, &desk), no_body);
    const auto ask = [&](const std::string& from, const char* path) {
        auto socket = std::make_unique<Socket>(door.port(), from.c_str());
        socket->write(fmt::format("GET {} HTTP/1.1\r\n\r\n", path));
        return socket;
    };
    // One network takes every worker, then has as many waiting as may wait, and a few more, from enough
    // addresses that their shares of the workers hold none of them back.
    std::vector<std::unique_ptr<Socket>> crowd;
    crowd.reserve(Doorway::workers);
    for (int index = 0; index < Doorway::workers; ++index)
        crowd.push_back(ask(fmt::format("127.0.60.{}", 2 + index / Doorway::workers_per_client), "/hold"));
    desk.wait_for_held(Doorway::workers);
    std::vector<std::unique_ptr<Socket>> waiting;
    constexpr int too_many = 8;
    waiting.reserve(Doorway::waiting_per_network + too_many);
    for (int index = 0; index < Doorway::waiting_per_network + too_many; ++index)
        waiting.push_back(
            ask(fmt::format("127.0.60.{}", 10 + index / Doorway::workers_per_client), "/crowd"));
    const auto turned_away = [&] { return std::ranges::count_if(waiting, &Socket::has_news); };
    EXPECT_TRUE(eventually([&] { return turned_away() == too_many; }));
    // Another network, whose request comes last.
    const auto other = ask("127.0.61.2", "/other");
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(turned_away(), too_many);

    desk.let_go();
    EXPECT_EQ(other->read_response().body, "hello");
    for (const auto& socket : waiting) socket->read_response();
    // Among the first taken up after the held ones, and far from last. Waiting in one line with the crowd,
    // it would be past all of them.
    const auto place = std::ranges::find(desk.taken, "/other") - desk.taken.begin();
    EXPECT_LT(place, Doorway::workers + Doorway::waiting_per_network / 2);
    EXPECT_EQ(std::ranges::count(desk.taken, "/crowd"), Doorway::waiting_per_network);
}

TEST(Doorway, WhenTheBodiesHoldAllTheyMayANetworkThatHoldsLessIsStillTaken) {
    constexpr std::size_t kib = 1024;
    const Doorway::Bytes bounds{.per_client = 64 * kib, .per_network = 128 * kib, .in_all = 512 * kib};
    const Doorway door(
        "127.0.0.1", 0, greet, [](const Doorway::Head&) { return std::size_t{1 << 20}; }, bounds);
    const auto upload_head = [](std::size_t length) {
        return fmt::format("POST /up HTTP/1.1\r\nContent-Length: {}\r\n\r\n", length);
    };
    // Five networks, each with as much under way as it may hold, hold all that the doorway may.
    std::vector<std::unique_ptr<Socket>> crowd;
    const std::string held(60 * kib, 'a');
    for (int network = 0; network < 5; ++network) {
        for (int member = 0; member < 2; ++member) {
            crowd.push_back(std::make_unique<Socket>(
                door.port(), fmt::format("127.0.{}.{}", 70 + network, 2 + member).c_str()));
            crowd.back()->write(upload_head(2 * held.size()));
            crowd.back()->write(held);
        }
    }
    std::this_thread::sleep_for(200ms);
    Socket newcomer(door.port(), "127.0.80.2");
    const std::string body(50 * kib, 'b');
    newcomer.write(upload_head(body.size()) + body);
    EXPECT_EQ(newcomer.read_response().body, "hello");
    const auto dropped = std::ranges::count_if(crowd, &Socket::was_closed);
    EXPECT_GE(dropped, 2);
    EXPECT_LE(dropped, 4);
}

TEST(Doorway, RepliesThatAClientDoesNotTakeHoldBackOnlyItsOwnNetwork) {
    constexpr std::size_t mib = 1 << 20;
    // Far more than the system buffers on both sides.
    const std::string large =
        fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {0}\r\n\r\n{1:a>{0}}", 24 * mib, "");
    std::atomic<int> large_ones{0};
    const Doorway door("127.0.0.1", 0,
                       [&](Visit& visit) {
                           std::string head(64, '\0');
                           head.resize(static_cast<std::size_t>(visit.read(head.data(), head.size())));
                           if (!head.starts_with("GET /large")) return greet(visit);
                           visit.write(large.data(), large.size());
                           ++large_ones;
                       },
                       no_body, {.per_client = 4 * mib, .per_network = 8 * mib, .in_all = 64 * mib});
    const auto ask = [&](const char* from, const char* path) {
        auto socket = std::make_unique<Socket>(door.port(), from);
        socket->write(fmt::format("GET {} HTTP/1.1\r\n\r\n", path));
        return socket;
    };
    const auto unread = ask("127.0.90.2", "/large");
    ASSERT_TRUE(eventually([&] { return large_ones == 1; }));
    const auto neighbour = ask("127.0.90.3", "/small");
    const auto stranger = ask("127.0.91.2", "/small");
    EXPECT_EQ(stranger->read_response().body, "hello");
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(neighbour->has_news())
        << "the neighbour was served while the network's replies held all its share";
    unread->close();
    EXPECT_EQ(neighbour->read_response().body, "hello");
}

/// Hands the reader a request as it came, and keeps what it answers.
class TextStream final : public httplib::Stream {
public:
    explicit TextStream(std::string request) : request_(std::move(request)) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* bytes, std::size_t size) override {
        const std::size_t count = request_.copy(bytes, size, read_);
        read_ += count;
        return static_cast<ssize_t>(count);
    }
    ssize_t write(const char* bytes, std::size_t size) override {
        written.append(bytes, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = "192.0.2.1";
        port = 0;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip.clear();
        port = 0;
    }
    socket_t socket() const override { return -1; }

    std::string written;

private:
    std::string request_;
    std::size_t read_ = 0;
};

TEST(RequestReader, AHandlerThatThrowsIsAPlainFailureThatTellsNothingOfIt) {
    const auto fail = [](std::string_view where) {
        throw std::runtime_error(fmt::format("{} went wrong at sesame", where));
    };
    RequestReader reader(
        [&](const httplib::Request& http, httplib::Response&) {
            if (http.method == "GET") fail("the head");
            return httplib::Server::HandlerResponse::Unhandled;
        },
        [&](const httplib::Request&, httplib::Response&, const httplib::ContentReader&) {
            fail("the body");
        });
    for (const char* request :
         {"GET /a HTTP/1.1\r\n\r\n", "POST /a HTTP/1.1\r\nContent-Length: 2\r\n\r\nab"}) {
        TextStream stream(request);
        reader.answer(stream);
        EXPECT_THAT(stream.written, testing::StartsWith("HTTP/1.1 500")) << request;
        EXPECT_THAT(stream.written, testing::EndsWith("\r\n\r\n-1")) << request;
        EXPECT_THAT(stream.written, Not(HasSubstr("sesame"))) << request;
    }
}

}  // namespace
}  // namespace vyx::server
