#include <algorithm>
#include <memory>
#include <new>
#include <vector>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <gmock/gmock.h>
#include <fmt/format.h>
#include <unistd.h>

#include "server/harness.hpp"
#include "server/web/doorway.hpp"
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
                    if (started++ == failing) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
                    return Doorway::start_thread(std::move(run));
                };
                try {
                    const Doorway door("127.0.0.1", 0, greet, no_body, start);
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
        while (!std::ranges::all_of(failing, &Socket::was_closed) && std::chrono::steady_clock::now() < given_up)
            std::this_thread::sleep_for(10ms);
        EXPECT_TRUE(std::ranges::all_of(failing, &Socket::was_closed)) << path;
        Socket fine(door.port(), from);
        fine.write("GET /fine HTTP/1.1\r\n\r\n");
        EXPECT_EQ(fine.read_response().body, "hello") << path;
    }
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
        [&](const httplib::Request&, httplib::Response&, const httplib::ContentReader&) { fail("the body"); });
    for (const char* request : {"GET /a HTTP/1.1\r\n\r\n", "POST /a HTTP/1.1\r\nContent-Length: 2\r\n\r\nab"}) {
        TextStream stream(request);
        reader.answer(stream);
        EXPECT_THAT(stream.written, testing::StartsWith("HTTP/1.1 500")) << request;
        EXPECT_THAT(stream.written, testing::EndsWith("\r\n\r\n-1")) << request;
        EXPECT_THAT(stream.written, Not(HasSubstr("sesame"))) << request;
    }
}

}  // namespace
}  // namespace vyx::server
