#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "server/connection_budget.hpp"

namespace vyx::server {

/// A whole request, head and body, as a worker serves it. The worker never waits on the client: it reads
/// what came and writes its reply, which the doorway sends on.
class Visit {
public:
    virtual ~Visit() = default;

    /// The request as it came. 0 at its end.
    virtual std::ptrdiff_t read(char* bytes, std::size_t size) = 0;
    /// Takes the bytes whole, for the doorway to send once the worker is done.
    virtual std::ptrdiff_t write(const char* bytes, std::size_t size) = 0;
    virtual bool can_read() = 0;
    virtual bool can_write() = 0;

    /// The peer's address as text, IPv4 for an IPv4 peer on an IPv6 socket.
    virtual const std::string& peer() const = 0;
    /// The system's handle of the connection, for a library that asks for it: none, as the worker holds no
    /// connection.
    virtual int handle() const = 0;
};

/// Who a connection counts against: its client (an address, an IPv6 /64), the network that one owner may
/// hold whole, and whether the doorway's limits for one client hold for it at all.
struct CallerName {
    std::string client;
    std::string network;
    bool bounded = true;
};
CallerName name_caller(const std::string& peer);

/// What the bodies under way and waiting may hold, from one client, from one network, and in all. When
/// all is taken, the network that holds the most gives up its largest body under way to a network that
/// holds less, so that a crowd of networks keeps none out.
struct DoorwayBytes {
    std::size_t per_client = 8 << 20;
    std::size_t per_network = 16 << 20;
    std::size_t in_all = 256 << 20;
};

/// Takes the connections and reads each request whole, head and body, on a thread of its own, as a
/// buffering proxy would; only a whole request goes to one of the workers, which hands its reply back to be
/// sent. A head must come whole soon after the connection was made, a body must keep coming at a least rate,
/// and a reply must be taken at that rate, or the connection is dropped. What the bodies hold is bounded for
/// each client, each network and in all. Whole requests wait for a worker by network, one network's after
/// another's, each for a while at most. A connection for which the process's budget has no room is closed at
/// once. Serves from its construction on.
class Doorway {
public:
    static constexpr int workers = 32;
    /// Of the workers, and of the replies being sent.
    static constexpr int workers_per_client = 8;
    /// One map browser asks for dozens of previews at once.
    static constexpr int connections_per_client = 128;
    /// Of all the clients of one network together, so that one owner of a network, who may call from
    /// thousands of addresses, cannot take every connection that the process may hold.
    static constexpr int connections_per_network = 1024;
    static constexpr std::chrono::seconds head_deadline{5};
    /// How long the doorway waits for a client that has sent or taken nothing since its head came: each
    /// `least_rate` bytes that it sends or takes give it a second more.
    static constexpr std::chrono::seconds patience{2};
    static constexpr std::size_t least_rate = 16 * 1024;
    /// Twice the longest request line that the parser takes.
    static constexpr std::size_t longest_head = 16 * 1024;
    using Bytes = DoorwayBytes;
    /// Whole requests of one network that wait for a worker, and how long each may wait. The game gives up
    /// on a request after 15 s.
    static constexpr int waiting_per_network = 128;
    static constexpr std::chrono::seconds longest_wait{10};
    /// How long the requests under way still have once the doorway closes.
    static constexpr std::chrono::seconds closing_grace{2};

    /// What a request's head says about it, as far as the doorway must know.
    struct Head {
        std::string_view method;
        std::string path;  ///< Decoded, without the query.
        std::string_view content_type;
    };
    /// How much of a request's body its handler reads; 0 for none, when the body is left unread.
    using BodyLimit = std::function<std::size_t(const Head&)>;
    using Serve = std::function<void(Visit&)>;
    /// Starts one of the doorway's threads.
    using Start = std::function<std::jthread(std::function<void()>)>;

    /// Port 0 takes a free one. Throws `std::runtime_error` if it cannot listen, and what `start` throws.
    Doorway(const std::string& address, int port, Serve serve, BodyLimit body_limit, Bytes bytes = {},
            std::shared_ptr<ConnectionBudget> budget = std::make_shared<ConnectionBudget>(),
            const Start& start = start_thread);
    /// Takes no more calls, drops the connections whose heads have not come whole, and gives the requests
    /// under way `closing_grace` to finish.
    ~Doorway();
    Doorway(const Doorway&) = delete;
    Doorway& operator=(const Doorway&) = delete;

    int port() const;

    static std::jthread start_thread(std::function<void()> run);

private:
    class Hall;
    std::unique_ptr<Hall> hall_;
};

}  // namespace vyx::server
