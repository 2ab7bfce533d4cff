#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/connection_budget.hpp"

namespace vyx::server {

/// A connection whose request head has come whole, as a worker serves it. No wait in it lasts past the
/// request's deadline, nor past the client's patience.
class Visit {
public:
    virtual ~Visit() = default;

    /// What came with the head comes first. 0 at the end; -1 for a failure, or once time is up.
    virtual std::ptrdiff_t read(char* bytes, std::size_t size) = 0;
    /// Some of the bytes; -1 for a failure, or once time is up.
    virtual std::ptrdiff_t write(const char* bytes, std::size_t size) = 0;
    /// Whether the connection can be read or written before time is up.
    virtual bool can_read() = 0;
    virtual bool can_write() = 0;

    /// The peer's address as text, IPv4 for an IPv4 peer on an IPv6 socket.
    virtual const std::string& peer() const = 0;
    /// The system's handle of the connection, for a library that asks for it.
    virtual int handle() const = 0;
};

/// Takes the connections to one address, and keeps each, holding no worker, until its request head has come
/// whole; only then does a worker take it up, for a while, and for as long as the client keeps up a least
/// rate. A head that is not whole soon after the connection was made is dropped, as is one that grows too
/// long. One address may hold a number of connections open and keep a share of the workers busy, while its
/// other requests wait here; the proxy in front is not bounded so. A connection for which the process's
/// budget has no room is closed at once. Serves from its construction on.
class Doorway {
public:
    static constexpr int workers = 32;
    static constexpr int workers_per_client = 8;
    /// One map browser asks for dozens of previews at once.
    static constexpr int connections_per_client = 128;
    static constexpr std::chrono::seconds head_deadline{5};
    /// How long a worker serves one request, reading its body and writing its reply. The game gives up on a
    /// request after 15 s, head and all.
    static constexpr std::chrono::seconds serving_deadline{10};
    /// How long a worker waits for its client, in all, before the client has sent or read anything; each
    /// `least_rate` bytes that come or go give it one more second.
    static constexpr std::chrono::seconds patience{2};
    static constexpr std::size_t least_rate = 16 * 1024;
    /// How long the requests under way still have once the doorway closes.
    static constexpr std::chrono::seconds closing_grace{2};
    /// Twice the longest request line that the parser takes.
    static constexpr std::size_t longest_head = 16 * 1024;

    using Serve = std::function<void(Visit&)>;

    /// Port 0 takes a free one. Throws `std::runtime_error` if it cannot listen.
    Doorway(const std::string& address, int port, Serve serve, std::shared_ptr<ConnectionBudget> budget);
    /// Takes no more calls, drops the requests that no worker has taken up, and gives those under way
    /// `closing_grace` to finish.
    ~Doorway();
    Doorway(const Doorway&) = delete;
    Doorway& operator=(const Doorway&) = delete;

    int port() const;

private:
    class Hall;
    std::unique_ptr<Hall> hall_;
};

}  // namespace vyx::server
