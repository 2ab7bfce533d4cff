// The faulty link on its own, between two plain sockets that the test holds at both ends.

#include "party/faulty_link.hpp"

#include <cerrno>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/ports.hpp"

namespace vyx {
namespace {

using namespace std::chrono_literals;
using Clock = FaultyLink::Clock;

// Port and address go in network byte order, as the socket calls expect them.
sockaddr_in loopback(int port) {
    return {.sin_family = AF_INET,
            .sin_port = htons(static_cast<std::uint16_t>(port)),
            .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

/// A socket that gives up waiting after a few seconds, so that a fault of the link fails the test instead of
/// hanging it.
int patient_socket() {
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const timeval patience{.tv_sec = 5, .tv_usec = 0};
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    return descriptor;
}

int listen_on(int port) {
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    // Lets the bind succeed even while old connections of this port linger in TIME_WAIT.
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    const sockaddr_in address = loopback(port);
    if (bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(descriptor, 4) != 0)
        throw std::runtime_error("the host cannot listen");
    return descriptor;
}

class LinkTest : public testing::Test {
protected:
    ~LinkTest() override {
        for (const int descriptor : {game, host, host_listener}) close(descriptor);
    }

    /// The game dials the link, and the host takes what the link dials in turn.
    bool dial() {
        // Both are -1 before the first dial, and close then merely fails with EBADF. Later dials
        // drop the previous pair here, even when the new call is refused.
        close(game);
        close(host);
        game = patient_socket();
        const sockaddr_in address = loopback(link.port());
        // Nothing runs between a failed connect and the return that could change errno, so a test
        // can check for ECONNREFUSED right after a false result.
        if (connect(game, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return false;
        host = accept(host_listener, nullptr, nullptr);
        const timeval patience{.tv_sec = 5, .tv_usec = 0};
        setsockopt(host, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        return true;
    }

    // TCP may hand over the bytes in smaller parts, so this reads on until `size` have come. A
    // close, an error or the 5 s timeout ends it early, and the shorter string then fails the
    // caller's comparison.
    static std::string receive(int from, std::size_t size) {
        std::string bytes(size, '\0');
        std::size_t got = 0;
        while (got < size) {
            const ssize_t part = recv(from, bytes.data() + got, size - got, 0);
            if (part <= 0) break;
            got += static_cast<std::size_t>(part);
        }
        bytes.resize(got);
        return bytes;
    }

    // MSG_NOSIGNAL turns a write to a broken connection into an error instead of a SIGPIPE that
    // would kill the whole test program. A failed ASSERT leaves only this helper, and the calling
    // test runs on.
    static void send_all(int to, std::string_view bytes) {
        ASSERT_EQ(send(to, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
    }

    // Members are built in this order: the port is chosen, the host listens on it, and only then
    // does the link exist that dials it.
    const int host_port = free_port();
    const int host_listener = listen_on(host_port);
    FaultyLink link{host_port};
    int game = -1;
    int host = -1;
};

TEST_F(LinkTest, DelaysEachWayWithJitterAndKeepsTheOrder) {
    ASSERT_TRUE(dial());
    // Each piece waits between 10 and 70 ms, while the pieces leave about 1 ms apart. A later one
    // could so draw an earlier time than the one before it, and the numbers would arrive mixed up
    // if the link did not keep order.
    link.delay(40ms, 30ms);
    std::string sent;
    const auto start = Clock::now();
    for (int piece = 0; piece < 200; ++piece) {
        const std::string bytes = std::to_string(piece) + ',';
        send_all(game, bytes);
        sent += bytes;
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(receive(host, sent.size()), sent);
    send_all(host, "back");
    EXPECT_EQ(receive(game, 4), "back");
    // The last piece waited at least 10 ms each way, after being sent no sooner than the 200 ms of sleeps.
    EXPECT_GE(Clock::now() - start, 220ms);

    link.delay(0ms);
    const auto quick = Clock::now();
    send_all(game, "x");
    EXPECT_EQ(receive(host, 1), "x");
    EXPECT_LT(Clock::now() - quick, 1s);
}

TEST_F(LinkTest, AStallHoldsTheBytesAndThenTheSender) {
    ASSERT_TRUE(dial());
    link.stall(600ms);
    const auto start = Clock::now();
    send_all(game, "held");
    EXPECT_EQ(receive(host, 4), "held");
    // The clock starts just after the stall does, so a little less than 600 ms may be measured.
    EXPECT_GE(Clock::now() - start, 550ms);

    // A long stall: the sender's buffers fill, and it is told to wait.
    link.stall(10s);
    const std::string block(64 * 1024, 'z');
    long long accepted = 0;
    while (send(game, block.data(), block.size(), MSG_DONTWAIT | MSG_NOSIGNAL) > 0) accepted += block.size();
    EXPECT_EQ(errno, EAGAIN);
    EXPECT_LT(accepted, 64LL * 1024 * 1024);
    // Replaces the 10 s stall, which could outlast the 5 s that the read below waits.
    link.stall(0ms);
    EXPECT_EQ(receive(host, 4096), block.substr(0, 4096));
}

TEST_F(LinkTest, AResetAbortsBothEndsAndRefusesForAWhile) {
    ASSERT_TRUE(dial());
    send_all(game, "hello");
    ASSERT_EQ(receive(host, 5), "hello");
    link.reset(700ms);
    char byte = 0;
    for (const int end : {game, host}) {
        // An abort reads as -1 with ECONNRESET, whereas an orderly close would read as 0.
        EXPECT_EQ(recv(end, &byte, 1, 0), -1);
        EXPECT_EQ(errno, ECONNRESET);
    }
    EXPECT_EQ(link.open_connections(), 0);
    EXPECT_FALSE(dial());
    EXPECT_EQ(errno, ECONNREFUSED);

    std::this_thread::sleep_for(900ms);
    ASSERT_TRUE(dial());
    send_all(game, "again");
    EXPECT_EQ(receive(host, 5), "again");
    // The first dial and the last: the refused one does not count.
    EXPECT_EQ(link.connections(), 2);
}

TEST_F(LinkTest, ARefusalEndsWhenTheLinkIsToldToAdmit) {
    ASSERT_TRUE(dial());
    // Far longer than the test runs, so only admit can let the next dial in.
    link.reset(1h);
    EXPECT_FALSE(dial());
    link.admit();
    ASSERT_TRUE(dial());
    send_all(game, "back");
    EXPECT_EQ(receive(host, 4), "back");
}

/// A reset of one end leaves the other open and silent; a reset of neither end refuses only new connections.
TEST_F(LinkTest, AResetOfOneEndLeavesTheOtherOpenAndSilent) {
    using enum FaultyLink::Ends;
    struct Case {
        FaultyLink::Ends ends;
        bool game_aborted;
        bool far_aborted;
    };
    for (const Case& reset :
         {Case{game_only, true, false}, {far_only, false, true}, {neither, false, false}}) {
        SCOPED_TRACE(static_cast<int>(reset.ends));
        ASSERT_TRUE(dial());
        link.reset(300ms, reset.ends);
        for (const auto& [end, aborted] : {std::pair{game, reset.game_aborted}, {host, reset.far_aborted}}) {
            char byte = 0;
            // Without MSG_DONTWAIT an end left open would block for 5 s, and the 300 ms refusal
            // would be over before the dial below that has to meet it.
            EXPECT_EQ(recv(end, &byte, 1, MSG_DONTWAIT), -1);
            EXPECT_EQ(errno, aborted ? ECONNRESET : EAGAIN);
        }
        if (reset.ends == neither) {
            send_all(game, "still");
            EXPECT_EQ(receive(host, 5), "still");
        } else {
            send_all(reset.game_aborted ? host : game, "anyone?");
            // Time for a wrong answer to arrive, yet short enough to stay within the refusal.
            std::this_thread::sleep_for(50ms);
            char byte = 0;
            EXPECT_EQ(recv(reset.game_aborted ? host : game, &byte, 1, MSG_DONTWAIT), -1);
        }
        EXPECT_FALSE(dial());
        EXPECT_EQ(errno, ECONNREFUSED);
        std::this_thread::sleep_for(400ms);
        ASSERT_TRUE(dial());
        send_all(game, "new");
        EXPECT_EQ(receive(host, 3), "new");
    }
}

TEST_F(LinkTest, AnEndThatClosesClosesTheOther) {
    ASSERT_TRUE(dial());
    send_all(host, "bye");
    // Leaves -1 in `host`, so that the fixture's destructor does not close a number that may by
    // then belong to another descriptor.
    close(std::exchange(host, -1));
    EXPECT_EQ(receive(game, 3), "bye");
    char byte = 0;
    // Zero is the orderly end of the stream, after the last bytes; a reset or a timeout would give
    // -1.
    EXPECT_EQ(recv(game, &byte, 1, 0), 0);
}

}  // namespace
}  // namespace vyx
