#pragma once

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vyx {

/// An HTTP server of the test's own on loopback, which takes each request, and gives each reply, at a
/// steady pace, or stops taking it part way, as a player's slow or failing link does. Its receive buffer is
/// small, so that its pace is what its client sees of it. It answers by itself, or, as a proxy that reads
/// each request whole before it passes it on, with what a server on another port answers. It serves one
/// connection at a time, each at the next of its paces, and stops with the test.
class SlowPeer {
public:
    using Clock = std::chrono::steady_clock;

    struct Pace {
        double reads_per_second = 0;  ///< Bytes of the request; 0 takes them as they come.
        /// It takes no more of a request than this, and holds the connection open, silent.
        std::size_t stops_after = std::string::npos;
        bool answers = true;  ///< Once a request is whole.
        std::string reply = "Uploaded|";
        double writes_per_second = 0;  ///< Bytes of the reply; 0 gives it at once.
        int passes_to = 0;             ///< The port of the server whose answer it passes back, if any.
    };

    /// The last pace holds for every connection after those that the others are for.
    explicit SlowPeer(std::vector<Pace> paces) : paces_(std::move(paces)) {
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        const int small = 4096;
        setsockopt(listener_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        if (bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener_, 4) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("the slow peer cannot listen");
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { run(); });
    }

    ~SlowPeer() {
        stopping_ = true;
        thread_.join();
        close(listener_);
    }

    SlowPeer(const SlowPeer&) = delete;
    SlowPeer& operator=(const SlowPeer&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    /// The body of the last request that came whole.
    std::optional<std::string> body() const {
        const std::scoped_lock lock(mutex_);
        return body_;
    }
    /// When it stopped taking a request, having taken `stops_after` bytes.
    std::optional<Clock::time_point> stopped_at() const {
        const std::scoped_lock lock(mutex_);
        return stopped_at_;
    }

private:
    /// Waits until the socket can be read or written, or for a short while; false once the test is over.
    bool wait(int socket, short events) const {
        pollfd watched{.fd = socket, .events = events, .revents = 0};
        poll(&watched, 1, 20);
        return !stopping_;
    }

    /// How many bytes the pace allows by now, of a flow that began at `start`.
    static std::size_t allowed(double per_second, Clock::time_point start) {
        if (per_second <= 0) return std::string::npos;
        return static_cast<std::size_t>(per_second *
                                        std::chrono::duration<double>(Clock::now() - start).count());
    }

    void run() {
        for (std::size_t served = 0; wait(listener_, POLLIN);) {
            const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (connection < 0) continue;
            serve(connection, paces_[std::min(served++, paces_.size() - 1)]);
            close(connection);
        }
    }

    void serve(int connection, const Pace& pace) {
        std::string request;
        const Clock::time_point start = Clock::now();
        while (!whole(request)) {
            if (request.size() >= pace.stops_after) return stall();
            const std::size_t room = std::min(allowed(pace.reads_per_second, start), pace.stops_after);
            if (room <= request.size() || !wait(connection, POLLIN)) {
                if (stopping_) return;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            char bytes[1024];
            const ssize_t got = recv(connection, bytes, std::min(sizeof bytes, room - request.size()), 0);
            if (got == 0) return;
            if (got > 0) request.append(bytes, static_cast<std::size_t>(got));
            if (request.find("Expect: 100-continue") != std::string::npos && !continued_) {
                continued_ = true;
                send_all(connection, "HTTP/1.1 100 Continue\r\n\r\n", 0);
            }
        }
        {
            const std::scoped_lock lock(mutex_);
            body_ = request.substr(request.find("\r\n\r\n") + 4);
        }
        continued_ = false;
        if (!pace.answers) return stall();
        send_all(connection,
                 pace.passes_to ? answer_from(pace.passes_to, request)
                                : "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(pace.reply.size()) +
                                      "\r\nConnection: close\r\n\r\n" + pace.reply,
                 pace.writes_per_second);
    }

    /// Passes the request on, on a connection that the server is asked to close once it has answered.
    std::string answer_from(int port, std::string request) const {
        request.insert(request.find("\r\n") + 2, "Connection: close\r\n");
        const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(static_cast<std::uint16_t>(port)),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)}};
        std::string answer;
        if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            send(server, request.data(), request.size(), MSG_NOSIGNAL) ==
                static_cast<ssize_t>(request.size())) {
            char bytes[4096];
            while (wait(server, POLLIN)) {
                const ssize_t got = recv(server, bytes, sizeof bytes, MSG_DONTWAIT);
                if (got == 0 || (got < 0 && errno != EAGAIN)) break;
                if (got > 0) answer.append(bytes, static_cast<std::size_t>(got));
            }
        }
        close(server);
        return answer;
    }

    /// Whether the request holds its head and the whole body that the head announces.
    static bool whole(const std::string& request) {
        const std::size_t head_end = request.find("\r\n\r\n");
        if (head_end == std::string::npos) return false;
        const std::size_t length_at = request.find("Content-Length: ");
        const std::size_t length =
            length_at < head_end ? std::stoul(request.substr(length_at + 16)) : std::size_t{0};
        return request.size() >= head_end + 4 + length;
    }

    void stall() {
        {
            const std::scoped_lock lock(mutex_);
            stopped_at_ = Clock::now();
        }
        while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    void send_all(int connection, const std::string& bytes, double per_second) const {
        const Clock::time_point start = Clock::now();
        for (std::size_t sent = 0; sent < bytes.size();) {
            const std::size_t room = std::min(allowed(per_second, start), bytes.size());
            if (room <= sent || !wait(connection, POLLOUT)) {
                if (stopping_) return;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            const ssize_t put = send(connection, bytes.data() + sent, room - sent, MSG_NOSIGNAL);
            if (put < 0 && errno != EAGAIN) return;
            if (put > 0) sent += static_cast<std::size_t>(put);
        }
    }

    const std::vector<Pace> paces_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    bool continued_ = false;
    mutable std::mutex mutex_;
    std::optional<std::string> body_;
    std::optional<Clock::time_point> stopped_at_;
    std::thread thread_;
};

}  // namespace vyx
