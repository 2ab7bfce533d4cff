#include "server/web/doorway.hpp"

#include <array>
#include <stdexcept>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/throttle.hpp"

namespace vyx::server {
namespace {

using namespace std::chrono_literals;

/// How long a peer that is served may stay silent, or leave the reply unread.
constexpr int patience_ms = 5000;

/// The epoll tags of the listening socket and the wake-up; connections count from there.
constexpr std::uint64_t listener_tag = 0;
constexpr std::uint64_t wake_tag = 1;

std::string address_text(const sockaddr_storage& address) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text.data(), text.size());
    } else if (address.ss_family == AF_INET6) {
        const in6_addr& bytes = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
        if (IN6_IS_ADDR_V4MAPPED(&bytes)) {
            inet_ntop(AF_INET, &bytes.s6_addr[12], text.data(), text.size());
        } else {
            inet_ntop(AF_INET6, &bytes, text.data(), text.size());
        }
    }
    return text.data();
}

/// Whether the head ends within the text, looking only at what `new_from` added.
bool holds_whole_head(std::string_view text, std::size_t new_from) {
    const std::size_t from = new_from < 3 ? 0 : new_from - 3;
    return text.find("\r\n\r\n", from) != text.npos || text.find("\n\n", from) != text.npos;
}

bool wait_for(int socket, short event) {
    pollfd watched{.fd = socket, .events = event, .revents = 0};
    return poll(&watched, 1, patience_ms) > 0;
}

void watch_for_input(int events, int descriptor, std::uint64_t tag) {
    epoll_event event{.events = EPOLLIN | EPOLLRDHUP, .data = {.u64 = tag}};
    epoll_ctl(events, EPOLL_CTL_ADD, descriptor, &event);
}

}  // namespace

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    if (this != &other) {
        close();
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

void Descriptor::close() {
    if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
}

std::ptrdiff_t Visit::read(char* bytes, std::size_t size) {
    if (unread_from_ < unread_.size()) {
        const std::size_t count = unread_.copy(bytes, size, unread_from_);
        unread_from_ += count;
        return static_cast<std::ptrdiff_t>(count);
    }
    for (;;) {
        const ssize_t count = recv(socket(), bytes, size, 0);
        if (count >= 0 || (errno != EAGAIN && errno != EINTR)) return count;
        if (!wait_for(socket(), POLLIN)) return -1;
    }
}

std::ptrdiff_t Visit::write(const char* bytes, std::size_t size) {
    for (;;) {
        const ssize_t count = send(socket(), bytes, size, MSG_NOSIGNAL);
        if (count >= 0 || (errno != EAGAIN && errno != EINTR)) return count;
        if (!wait_for(socket(), POLLOUT)) return -1;
    }
}

bool Visit::can_read() const {
    return unread_from_ < unread_.size() || wait_for(socket(), POLLIN);
}

bool Visit::can_write() const {
    return wait_for(socket(), POLLOUT);
}

bool is_local_proxy(std::string_view peer) {
    return peer == "127.0.0.1" || peer == "::1";
}

Doorway::Doorway(const std::string& address, int port, Serve serve)
    : serve_(std::move(serve)),
      events_(epoll_create1(EPOLL_CLOEXEC)),
      wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      next_id_(wake_tag + 1) {
    if (events_.get() < 0 || wake_.get() < 0) throw std::runtime_error("cannot watch connections");
    listen_on(address, port);
    watch_for_input(events_.get(), listener_.get(), listener_tag);
    watch_for_input(events_.get(), wake_.get(), wake_tag);
    for (int worker = 0; worker < workers; ++worker) workers_.emplace_back([this] { work(); });
    watcher_ = std::jthread([this] { watch(); });
}

Doorway::~Doorway() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wake_.get(), &one, sizeof one);
    watcher_.join();
    {
        const std::scoped_lock lock(mutex_);
        closing_ = true;
    }
    work_came_.notify_all();
    workers_.clear();
}

void Doorway::listen_on(const std::string& address, int port) {
    const addrinfo hints{
        .ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) == 0) {
        for (const addrinfo* option = found; option && listener_.get() < 0; option = option->ai_next) {
            Descriptor socket(::socket(option->ai_family, option->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                                       option->ai_protocol));
            // Only this one: a second server must not share the port unnoticed.
            const int on = 1;
            setsockopt(socket.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            // Its backlog must hold the previews that one map browser asks for at once.
            if (bind(socket.get(), option->ai_addr, option->ai_addrlen) == 0 &&
                listen(socket.get(), SOMAXCONN) == 0) {
                listener_ = std::move(socket);
            }
        }
        freeaddrinfo(found);
    }
    sockaddr_storage bound{};
    socklen_t size = sizeof bound;
    if (listener_.get() < 0 ||
        getsockname(listener_.get(), reinterpret_cast<sockaddr*>(&bound), &size) != 0) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", address, port));
    }
    port_ = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(bound).sin6_port
                                              : reinterpret_cast<const sockaddr_in&>(bound).sin_port);
}

void Doorway::watch() {
    std::array<epoll_event, 64> events{};
    for (;;) {
        int timeout = -1;
        if (!coming_.empty()) {
            const auto left = coming_.begin()->second.deadline - Clock::now();
            timeout = static_cast<int>(
                std::max<Clock::rep>(std::chrono::ceil<std::chrono::milliseconds>(left).count(), 0));
        }
        const int count = epoll_wait(events_.get(), events.data(), events.size(), timeout);
        for (int index = 0; index < count; ++index) {
            const std::uint64_t tag = events[index].data.u64;
            if (tag == wake_tag) return;
            if (tag == listener_tag) {
                take_calls();
            } else {
                read_head(tag);
            }
        }
        while (!coming_.empty() && coming_.begin()->second.deadline <= Clock::now())
            drop(coming_.begin()->first);
    }
}

void Doorway::take_calls() {
    for (;;) {
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        Descriptor socket(accept4(listener_.get(), reinterpret_cast<sockaddr*>(&address), &size,
                                  SOCK_NONBLOCK | SOCK_CLOEXEC));
        const int failure = errno;
        if (socket.get() >= 0) {
            admit(std::move(socket), address_text(address));
        } else if (failure == EMFILE || failure == ENFILE) {
            // The call stays in the backlog: give the open connections a moment to close.
            std::this_thread::sleep_for(10ms);
            return;
        } else if (failure != EINTR && failure != ECONNABORTED) {
            return;
        }
    }
}

void Doorway::admit(Descriptor socket, std::string peer) {
    Visit visit;
    visit.bounded_ = !is_local_proxy(peer);
    visit.client_ = client_key(peer);
    visit.peer_ = std::move(peer);
    {
        const std::scoped_lock lock(mutex_);
        Client& client = clients_[visit.client_];
        if (visit.bounded_ && client.open >= connections_per_client) return;
        ++client.open;
    }
    const int on = 1;
    setsockopt(socket.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    visit.socket_ = std::move(socket);

    const std::uint64_t id = next_id_++;
    watch_for_input(events_.get(), visit.socket(), id);
    coming_.emplace(id, Coming{.visit = std::move(visit), .deadline = Clock::now() + head_deadline});
}

void Doorway::read_head(std::uint64_t id) {
    const auto found = coming_.find(id);
    if (found == coming_.end()) return;
    std::string& head = found->second.visit.unread_;
    std::array<char, 4096> bytes{};
    for (;;) {
        const ssize_t count = recv(found->second.visit.socket(), bytes.data(), bytes.size(), 0);
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;
        if (count <= 0) return drop(id);

        const std::size_t old_size = head.size();
        head.append(bytes.data(), static_cast<std::size_t>(count));
        if (holds_whole_head(head, old_size)) {
            epoll_ctl(events_.get(), EPOLL_CTL_DEL, found->second.visit.socket(), nullptr);
            let_in(std::move(found->second.visit));
            coming_.erase(found);
            return;
        }
        if (head.size() > longest_head) return drop(id);
    }
}

void Doorway::drop(std::uint64_t id) {
    const auto found = coming_.find(id);
    const std::scoped_lock lock(mutex_);
    const auto client = clients_.find(found->second.visit.client_);
    if (--client->second.open == 0) clients_.erase(client);
    coming_.erase(found);
}

void Doorway::let_in(Visit visit) {
    {
        const std::scoped_lock lock(mutex_);
        Client& client = clients_[visit.client_];
        if (visit.bounded_ && client.served >= workers_per_client) {
            client.queue.push_back(std::move(visit));
            return;
        }
        ++client.served;
        ready_.push_back(std::move(visit));
    }
    work_came_.notify_one();
}

void Doorway::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_came_.wait(lock, [this] { return !ready_.empty() || closing_; });
        if (ready_.empty()) return;
        Visit visit = std::move(ready_.front());
        ready_.pop_front();
        lock.unlock();
        try {
            serve_(visit);
        } catch (const std::exception& error) {
            fmt::print(stderr, "vyx-server: a connection failed: {}\n", error.what());
        }
        shutdown(visit.socket(), SHUT_RDWR);
        visit.socket_.close();
        lock.lock();
        leave(visit);
    }
}

void Doorway::leave(const Visit& visit) {
    const auto found = clients_.find(visit.client_);
    Client& client = found->second;
    --client.open;
    --client.served;
    if (!client.queue.empty()) {
        ++client.served;
        ready_.push_back(std::move(client.queue.front()));
        client.queue.pop_front();
        work_came_.notify_one();
    } else if (client.open == 0) {
        clients_.erase(found);
    }
}

}  // namespace vyx::server
