/*
 * Runs two Networks against each other, and HTTP clients against small servers, on this machine.
 * Outcomes come out of poll() as events or replies, so the tests ask first and then keep polling,
 * through collect() or a loop with a time limit. Replies are matched to their requests by id.
 * Servers and peers are declared before the clients that call them, and so outlive them.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "platform/net/http_client.hpp"
#include "platform/net/sockets.hpp"
#include "support/ports.hpp"
#include "support/slow_peer.hpp"

namespace vyx {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
using Kind = NetEvent::Kind;

/// Polls until there are that many results, or for far longer than they should take.
template <class Poll>
auto collect(std::size_t count, Poll poll) {
    decltype(poll()) all;
    // The sleeps alone add up to at least 20 seconds before it gives up.
    for (int tries = 0; all.size() < count && tries < 20000; ++tries) {
        for (auto& each : poll()) all.push_back(std::move(each));
        std::this_thread::sleep_for(1ms);
    }
    // Missing results are filled in with default ones, so a caller may index up to count and fails
    // on a comparison instead of reading past the end. Results beyond count are kept.
    all.resize(std::max(count, all.size()));
    return all;
}

class Sockets : public testing::Test {
protected:
    // The guest is polled on each try as well, so one thread serves both ends, and the kinds of
    // its events are kept for the test to compare.
    std::vector<NetEvent> host_events(std::size_t count) {
        return collect(count, [this] {
            for (auto& event : guest->poll()) guest_events.push_back(event.kind);
            return host->poll();
        });
    }

    const std::uint16_t port = free_port();
    std::unique_ptr<Network> host = make_network(Reach::this_machine);
    std::unique_ptr<Network> guest = make_network(Reach::this_machine);
    std::vector<Kind> guest_events;
    // Declared last, so that the port and the host exist before it and it closes before the host
    // goes. The 1 is the room for guests: a second one is turned away.
    Socket listener = host->listen(port, 1);
};

TEST_F(Sockets, PacketsArriveWholeAndInOrderEvenWhenTheSenderClosesAtOnce) {
    Socket connection = guest->connect("localhost", port);
    std::vector<Bytes> packets{{1, 2, 3}, {}};
    // Each packet is filled with its own number, so two that changed places would show.
    for (std::uint8_t fill = 0; fill < 12; ++fill) packets.emplace_back(Network::max_packet_size, fill);
    ASSERT_TRUE(guest->send(connection.id(), packets[0]));
    // One byte over the limit is refused without harm to the connection, which carries the other
    // packets afterwards.
    EXPECT_FALSE(guest->send(connection.id(), Bytes(Network::max_packet_size + 1)));

    const auto first = host_events(2);
    EXPECT_EQ(first[0].kind, Kind::accepted);
    EXPECT_EQ(first[0].listener, listener.id());
    EXPECT_EQ(first[1].bytes, packets[0]);

    host->send(first[0].socket, {9});  // Unread data must not turn the close into a reset.
    for (std::size_t i = 1; i < packets.size(); ++i) ASSERT_TRUE(guest->send(connection.id(), packets[i]));
    connection.close();
    // Fourteen events are due: the 13 packets after the first, and then the disconnection. Packet
    // i is therefore at i - 1.
    const auto rest = host_events(packets.size());
    for (std::size_t i = 1; i < packets.size(); ++i) EXPECT_TRUE(rest[i - 1].bytes == packets[i]) << i;
    EXPECT_EQ(rest.back().kind, Kind::disconnected);
    EXPECT_THAT(guest_events, testing::ElementsAre(Kind::connected));
}

TEST_F(Sockets, ATakenPortAFullHostAndNoHostAreAllNoticed) {
    EXPECT_FALSE(guest->listen(port, 1));
    const Socket first = guest->connect("127.0.0.1", port);
    host_events(1);
    const Socket second = guest->connect("127.0.0.1", port);
    // Waits for the guest's next event that is not a connection made. The host is polled too, so
    // that it can deal with its callers, but its events are dropped.
    const auto next_end = [this] {
        return collect(1, [this] {
            host->poll();
            auto events = guest->poll();
            std::erase_if(events, [](const NetEvent& event) { return event.kind == Kind::connected; });
            return events;
        })[0];
    };
    EXPECT_EQ(next_end().socket, second.id());
    // Closing the listener must also end the connection that it had accepted.
    listener.close();
    EXPECT_EQ(next_end().socket, first.id());
    const Socket third = guest->connect("127.0.0.1", port);
    EXPECT_EQ(next_end().kind, Kind::connect_failed);
    EXPECT_FALSE(guest->send(third.id(), {1}));
}

TEST_F(Sockets, APeerThatStopsReadingIsDropped) {
    const Socket connection = guest->connect("127.0.0.1", port);
    // From here on the guest is not polled, so what the host sends piles up until a send is
    // refused, which must happen before 2000 packets.
    const SocketId accepted = host_events(1)[0].socket;
    int sent = 0;
    while (sent < 2000 && host->send(accepted, Bytes(Network::max_packet_size))) ++sent;
    EXPECT_LT(sent, 2000);
    EXPECT_EQ(host->poll().at(0).kind, Kind::disconnected);
}

TEST_F(Sockets, ABroadcastReachesEveryGameOnThePort) {
    const Socket one = host->receive_broadcasts(port);
    const Socket another = host->receive_broadcasts(port);
    ASSERT_TRUE(guest->broadcast(port, {4, 2}));
    // Both sockets belong to one Network, so one broadcast has to give two events. If one were
    // lost, collect() would put an empty event in its place and the comparison would fail.
    for (const NetEvent& event : host_events(2)) {
        EXPECT_EQ(event.bytes, (Bytes{4, 2}));
        EXPECT_EQ(event.address, "127.0.0.1");
    }
}

TEST(HttpClient, OnlyATimelyAnswerWithAGoodStatusSucceeds) {
    httplib::Server server;
    std::atomic<bool> done = false;
    server.Post("/echo", [](const auto& request, auto& response) {
        response.set_content(request.body, "text/plain");
    });
    server.Get("/moved", [](const auto&, auto& response) { response.set_redirect("/echo"); });
    server.Get("/slow", [&](const auto&, auto&) {
        while (!done) std::this_thread::sleep_for(5ms);
    });
    const std::string base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    std::thread serving([&] { server.listen_after_bind(); });

    const auto reply_to = [](Http& client, RequestId id) {
        const HttpReply reply = collect(1, [&] { return client.poll(); })[0];
        EXPECT_EQ(reply.id, id);
        return std::tuple(reply.ok, reply.status, reply.body);
    };
    {
        const auto client = make_http_client();
        EXPECT_EQ(reply_to(*client, client->post(base + "/echo", "a=1&b=%20")),
                  std::tuple(true, 200, "a=1&b=%20"));
        EXPECT_EQ(reply_to(*client, client->get(base + "/absent")), std::tuple(false, 404, ""));
        // The redirect is handed back as it is, with its own status, and not followed.
        EXPECT_EQ(reply_to(*client, client->get(base + "/moved")), std::tuple(false, 302, ""));
        EXPECT_EQ(reply_to(*client, client->get("file:///etc/hostname")), std::tuple(false, 0, ""));
        const auto hasty = make_http_client(50ms);
        EXPECT_EQ(reply_to(*hasty, hasty->get(base + "/slow")), std::tuple(false, 0, ""));
    }
    // The slow handler loops until this is set, so it must come before the stop and the join,
    // which would otherwise wait for it without end.
    done = true;
    server.stop();
    serving.join();
}

/// A listener whose queue is full, so that the system drops every further call on it unanswered.
class FullListener {
public:
    // On Linux a backlog of 0 still leaves room for one connection. The object's own call takes
    // that place, and since nothing accepts it, the queue stays full for as long as the object
    // lives.
    FullListener() {
        const sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        const auto* const at = reinterpret_cast<const sockaddr*>(&address);
        if (bind(listener, at, sizeof address) != 0 || listen(listener, 0) != 0 ||
            connect(queued, at, sizeof address) != 0)
            throw std::runtime_error("no full listener");
    }
    ~FullListener() {
        close(queued);
        close(listener);
    }
    FullListener(const FullListener&) = delete;
    FullListener& operator=(const FullListener&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port); }

private:
    std::uint16_t port = free_port();
    int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int queued = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

TEST(HttpClient, GivesUpOnARequestThatStopsMovingNotOnOneThatMovesSlowly) {
    using Clock = SlowPeer::Clock;
    constexpr auto patience = 2000ms;
    constexpr double pace = 50 * 1024;  // Each slow request takes three times the patience.
    const std::string map(300 * 1024, 'm');
    const std::string news(300 * 1024, 'n');
    struct Case {
        std::string_view name;
        SlowPeer::Pace pace;
        bool ok;
        std::string reply;
    };
    // The third peer takes 100 KiB, about two seconds' worth at this pace, and then no more. The
    // fourth takes the body and stays silent.
    const std::vector<Case> cases{
        {"a body taken slowly", {.reads_per_second = pace}, true, "Uploaded|"},
        {"a reply given slowly", {.reply = news, .writes_per_second = pace}, true, news},
        {"a body no longer taken", {.reads_per_second = pace, .stops_after = 100 * 1024}, false, ""},
        {"no answer to a whole body", {.answers = false}, false, ""},
    };
    std::vector<std::unique_ptr<SlowPeer>> peers;
    const FullListener full;
    const auto client = make_http_client(patience);
    const Clock::time_point start = Clock::now();
    // The requests run side by side and may finish in any order, so each id leads back to the
    // index of its case and its peer.
    std::map<RequestId, std::size_t> asked;
    for (const Case& each : cases) {
        peers.push_back(std::make_unique<SlowPeer>(std::vector{each.pace}));
        asked[client->post(peers.back()->url() + "/map.php", map)] = peers.size() - 1;
    }
    const RequestId unheard = client->get(full.url() + "/news.html");

    std::map<RequestId, std::pair<HttpReply, Clock::time_point>> replies;
    while (replies.size() < cases.size() + 1 && Clock::now() - start < 30s) {
        for (HttpReply& reply : client->poll()) {
            // Copied out first, because the right side of the assignment, which moves the reply,
            // is evaluated before the left.
            const RequestId id = reply.id;
            replies[id] = {std::move(reply), Clock::now()};
        }
        std::this_thread::sleep_for(1ms);
    }
    const auto seconds_from = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double>(to - from).count();
    };
    for (const auto& [id, index] : asked) {
        const Case& each = cases[index];
        ASSERT_TRUE(replies.contains(id)) << each.name;
        const auto& [reply, when] = replies[id];
        EXPECT_EQ(reply.ok, each.ok) << each.name;
        EXPECT_TRUE(reply.body == each.reply) << each.name;
        if (each.ok) {
            EXPECT_TRUE(peers[index]->body() == map) << each.name;
            // At 50 KiB a second 300 KiB take about six seconds. More than five proves that the
            // exchange outlasted the patience of two, so the limit is not on the whole request.
            EXPECT_GT(seconds_from(start, when), 5.0) << each.name;
        } else {
            // Given up once nothing has moved for the patience, and soon after. The last bytes that it took
            // had come a little earlier.
            ASSERT_TRUE(peers[index]->stopped_at()) << each.name;
            EXPECT_GT(seconds_from(*peers[index]->stopped_at(), when), 1.6) << each.name;
            EXPECT_LT(seconds_from(*peers[index]->stopped_at(), when), 4.5) << each.name;
        }
    }
    ASSERT_TRUE(replies.contains(unheard));
    EXPECT_FALSE(replies[unheard].first.ok);
    // Nothing ever moves on this call, so its patience runs from the start.
    EXPECT_GE(seconds_from(start, replies[unheard].second), 2.0);
    EXPECT_LT(seconds_from(start, replies[unheard].second), 4.5);
}

}  // namespace
}  // namespace vyx
