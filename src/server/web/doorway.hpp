#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vyx::server {

/// A file descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    ~Descriptor() { close(); }

    int get() const { return descriptor_; }
    void close();

private:
    int descriptor_;
};

/// A connection whose request head has come whole, on its way through a worker.
class Visit {
public:
    /// What came with the head comes first. 0 at the end; -1 for a failure, or after a long silence.
    std::ptrdiff_t read(char* bytes, std::size_t size);
    /// Some of the bytes; -1 for a failure, or when the peer has read nothing for a long time.
    std::ptrdiff_t write(const char* bytes, std::size_t size);
    /// Whether the socket can be read or written before the silence ends.
    bool can_read() const;
    bool can_write() const;

    int socket() const { return socket_.get(); }
    /// The peer's address as text, IPv4 for an IPv4 peer on an IPv6 socket.
    const std::string& peer() const { return peer_; }

private:
    friend class Doorway;

    Descriptor socket_;
    std::string peer_;
    std::string client_;   ///< Whom its limits count against, from `client_key`.
    bool bounded_ = true;  ///< False for the proxy in front.
    std::string unread_;   ///< The head and whatever came with it.
    std::size_t unread_from_ = 0;
};

/// The proxy on this machine, whose connections carry X-Forwarded-For and are bounded by it.
bool is_local_proxy(std::string_view peer);

/// Takes the connections to one address, and keeps each, holding no worker, until its request head has come
/// whole; only then does a worker take it up. A head that is not whole soon after the connection was made is
/// dropped, as is one that grows too long. One address may hold a number of connections open and keep a
/// share of the workers busy, while its other requests wait here; the proxy in front is not bounded so.
class Doorway {
public:
    static constexpr int workers = 32;
    static constexpr int workers_per_client = 8;
    /// One map browser asks for dozens of previews at once.
    static constexpr int connections_per_client = 128;
    static constexpr std::chrono::seconds head_deadline{5};
    /// Twice the longest request line that the parser takes.
    static constexpr std::size_t longest_head = 16 * 1024;

    using Serve = std::function<void(Visit&)>;

    /// Port 0 takes a free one. Throws `std::runtime_error` if it cannot listen.
    Doorway(const std::string& address, int port, Serve serve);
    /// Drops the heads that are still coming, and finishes the requests that have come.
    ~Doorway();
    Doorway(const Doorway&) = delete;
    Doorway& operator=(const Doorway&) = delete;

    int port() const { return port_; }

private:
    using Clock = std::chrono::steady_clock;

    struct Coming {
        Visit visit;
        Clock::time_point deadline;
    };
    struct Client {
        int open = 0;
        int served = 0;
        std::deque<Visit> queue;  ///< Whole requests that wait for one of its workers to be free.
    };

    void listen_on(const std::string& address, int port);
    void watch();
    void take_calls();
    void admit(Descriptor socket, std::string peer);
    void read_head(std::uint64_t id);
    void drop(std::uint64_t id);
    void let_in(Visit visit);
    void work();
    void leave(const Visit& visit);

    Serve serve_;
    Descriptor listener_;
    Descriptor events_;
    Descriptor wake_;
    int port_ = 0;

    // Only the watcher's.
    std::map<std::uint64_t, Coming> coming_;  ///< In the order of their deadlines.
    std::uint64_t next_id_;

    std::mutex mutex_;
    std::condition_variable work_came_;
    std::deque<Visit> ready_;
    std::unordered_map<std::string, Client> clients_;
    bool closing_ = false;

    std::vector<std::jthread> workers_;
    std::jthread watcher_;
};

}  // namespace vyx::server
