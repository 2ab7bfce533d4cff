#include "server/web/doorway.hpp"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <fmt/format.h>

#include "server/clients.hpp"
#include "server/throttle.hpp"

namespace vyx::server {
namespace {

using namespace std::chrono_literals;
using asio::ip::tcp;

/// How much one read takes in.
constexpr std::size_t read_size = 4096;
/// How long the doorway takes no calls after failing to take one, as when the process is out of descriptors:
/// the call stays in the backlog, and open connections may close meanwhile.
constexpr auto accept_pause = 10ms;

std::string address_text(const asio::ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string();
    return address.to_string();
}

/// How long the head at the start of the text is, looking for its end only from what came at `new_from` on;
/// nothing while it has not ended.
std::optional<std::size_t> head_size(std::string_view text, std::size_t new_from) {
    const std::size_t from = new_from < 3 ? 0 : new_from - 3;
    std::optional<std::size_t> size;
    for (const std::string_view end : {"\r\n\r\n", "\n\n"}) {
        const std::size_t found = text.find(end, from);
        if (found != text.npos) size = std::min(size.value_or(text.npos), found + end.size());
    }
    return size;
}

/// Listens on the first of the address's endpoints that takes it.
tcp::acceptor listen_on(asio::io_context& io, const std::string& address, int port) {
    asio::error_code error;
    tcp::resolver resolver(io);
    const auto endpoints = resolver.resolve(address, std::to_string(port),
                                            tcp::resolver::passive | tcp::resolver::numeric_service, error);
    for (const auto& entry : endpoints) {
        tcp::acceptor acceptor(io);
        acceptor.open(entry.endpoint().protocol(), error);
        // Past a closing connection's wait, but not shared: a second server must not take the port unnoticed.
        if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
        if (!error) acceptor.bind(entry.endpoint(), error);
        // Its backlog must hold the previews that one map browser asks for at once.
        if (!error) acceptor.listen(tcp::acceptor::max_listen_connections, error);
        if (!error) return acceptor;
    }
    throw std::runtime_error(fmt::format("cannot listen on {}:{}", address, port));
}

class Shares;

/// A connection whose request head is coming, read on the doorway's thread with its deadline beside it.
class Caller : public std::enable_shared_from_this<Caller> {
public:
    Caller(tcp::socket connection, std::string address, ConnectionBudget::Ticket admitted)
        : socket(std::move(connection)),
          peer(std::move(address)),
          ticket(std::move(admitted)),
          client(client_key(peer)),
          bounded(!is_local_proxy(peer)),
          timer_(socket.get_executor()) {}

    /// Reads the head until it is whole, when the caller lines up for a worker, or until it fails, grows too
    /// long or takes too long, when the connection is dropped.
    void come_in(Shares& shares);

    tcp::socket socket;  ///< A worker takes it over.
    const std::string peer;
    const ConnectionBudget::Ticket ticket;  ///< Held until the connection, whoever took it over, is closed.
    const std::string client;               ///< Whom its limits count against, from `client_key`.
    const bool bounded;                     ///< False for the proxy in front.
    std::string head;                       ///< The head and whatever came with it.

private:
    void read(Shares& shares);
    void on_readable(Shares& shares, asio::error_code error);
    void leave(Shares& shares);

    asio::steady_timer timer_;
    bool whole_ = false;
};

/// What each client holds of the doorway: its open connections, the workers that serve it, and its whole
/// requests that wait for a worker. Every thread of the doorway goes through it.
class Shares {
public:
    /// Whether the caller's client may hold one more connection open. If so, it is counted.
    bool open(const Caller& caller) {
        const std::scoped_lock lock(mutex_);
        Client& client = clients_[caller.client];
        if (caller.bounded && client.open >= Doorway::connections_per_client) return false;
        ++client.open;
        return true;
    }

    /// A connection that closed before its head came whole.
    void close(const Caller& caller) {
        const std::scoped_lock lock(mutex_);
        const auto found = clients_.find(caller.client);
        if (--found->second.open == 0) clients_.erase(found);
    }

    /// A caller whose head has come whole waits for a worker, or for one of its client's share.
    void line_up(std::shared_ptr<Caller> caller) {
        {
            const std::scoped_lock lock(mutex_);
            Client& client = clients_[caller->client];
            if (caller->bounded && client.served >= Doorway::workers_per_client) {
                client.queue.push_back(std::move(caller));
                return;
            }
            ++client.served;
            ready_.push_back(std::move(caller));
        }
        work_came_.notify_one();
    }

    /// The next whole request for a worker, once there is one; none once the doorway has shut.
    std::shared_ptr<Caller> next() {
        std::unique_lock lock(mutex_);
        work_came_.wait(lock, [this] { return !ready_.empty() || shut_; });
        if (shut_) return nullptr;
        std::shared_ptr<Caller> caller = std::move(ready_.front());
        ready_.pop_front();
        return caller;
    }

    /// A worker has served the caller's request and closed its connection.
    void served(const Caller& caller) {
        const std::scoped_lock lock(mutex_);
        const auto found = clients_.find(caller.client);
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

    /// Hands out no more requests, and hands back those that no worker has taken up.
    std::vector<std::shared_ptr<Caller>> shut() {
        std::vector<std::shared_ptr<Caller>> untaken;
        {
            const std::scoped_lock lock(mutex_);
            shut_ = true;
            std::ranges::move(ready_, std::back_inserter(untaken));
            ready_.clear();
            for (auto& [key, client] : clients_) {
                std::ranges::move(client.queue, std::back_inserter(untaken));
                client.queue.clear();
            }
        }
        work_came_.notify_all();
        return untaken;
    }

private:
    struct Client {
        int open = 0;
        int served = 0;
        std::deque<std::shared_ptr<Caller>> queue;  ///< Whole requests that wait for one of its workers.
    };

    std::mutex mutex_;
    std::condition_variable work_came_;
    std::deque<std::shared_ptr<Caller>> ready_;
    std::unordered_map<std::string, Client> clients_;
    bool shut_ = false;
};

void Caller::come_in(Shares& shares) {
    timer_.expires_after(Doorway::head_deadline);
    timer_.async_wait([self = shared_from_this()](asio::error_code error) {
        // A head that came whole as time ran out is a worker's.
        if (error || self->whole_) return;
        asio::error_code ignored;
        self->socket.close(ignored);
    });
    read(shares);
}

void Caller::read(Shares& shares) {
    socket.async_wait(tcp::socket::wait_read, [self = shared_from_this(), &shares](asio::error_code error) {
        self->on_readable(shares, error);
    });
}

void Caller::on_readable(Shares& shares, asio::error_code error) {
    // On this thread's stack: an idle connection keeps no buffer.
    std::array<char, read_size> received;
    const std::size_t size = error ? 0 : socket.read_some(asio::buffer(received), error);
    if (error == asio::error::would_block) return read(shares);
    if (error) return leave(shares);
    const std::size_t old_size = head.size();
    head.append(received.data(), size);
    const std::optional<std::size_t> whole = head_size(head, old_size);
    if (whole.value_or(head.size()) > Doorway::longest_head) return leave(shares);
    if (!whole) return read(shares);
    whole_ = true;
    timer_.cancel();
    shares.line_up(shared_from_this());
}

void Caller::leave(Shares& shares) {
    timer_.cancel();
    asio::error_code ignored;
    socket.close(ignored);
    shares.close(*this);
}

/// A worker's own event loop, on which the connection that it serves waits.
struct Desk {
    asio::io_context io{1};
    Clock::time_point deadline;  ///< Of the request that the worker serves. Only the worker's.
};

/// Brings the deadline of whatever the desk's worker serves forward to `time`, if that is sooner, in the
/// worker's next wait. From any thread.
void close_by(Desk& desk, Clock::time_point time) {
    asio::post(desk.io, [&desk, time] { desk.deadline = std::min(desk.deadline, time); });
}

/// A caller's connection, taken over by a worker's desk.
class Serving final : public Visit {
public:
    Serving(Desk& desk, Caller& caller, const tcp& protocol)
        : desk_(desk), socket_(desk.io), peer_(caller.peer), unread_(std::move(caller.head)) {
        desk.deadline = Clock::now() + Doorway::serving_deadline;
        asio::error_code error;
        const auto handle = caller.socket.release(error);
        if (!error) socket_.assign(protocol, handle, error);
        if (error) throw std::runtime_error(fmt::format("cannot take up a connection: {}", error.message()));
        handle_ = socket_.native_handle();
    }

    ~Serving() override {
        asio::error_code ignored;
        socket_.shutdown(tcp::socket::shutdown_both, ignored);
    }

    Serving(const Serving&) = delete;
    Serving& operator=(const Serving&) = delete;

    std::ptrdiff_t read(char* bytes, std::size_t size) override {
        if (unread_from_ == unread_.size()) {
            unread_.resize(read_size);
            unread_from_ = 0;
            const auto [error, count] =
                run([&](const auto& done) { socket_.async_read_some(asio::buffer(unread_), done); });
            unread_.resize(count);
            if (error) return error == asio::error::eof ? 0 : -1;
        }
        const std::size_t count = unread_.copy(bytes, size, unread_from_);
        unread_from_ += count;
        return static_cast<std::ptrdiff_t>(count);
    }

    std::ptrdiff_t write(const char* bytes, std::size_t size) override {
        const auto [error, count] =
            run([&](const auto& done) { socket_.async_write_some(asio::buffer(bytes, size), done); });
        return error ? -1 : static_cast<std::ptrdiff_t>(count);
    }

    bool can_read() override { return unread_from_ < unread_.size() || can(tcp::socket::wait_read); }
    bool can_write() override { return can(tcp::socket::wait_write); }

    const std::string& peer() const override { return peer_; }
    int handle() const override { return handle_; }

private:
    struct Outcome {
        asio::error_code error;
        std::size_t size = 0;
    };

    bool can(tcp::socket::wait_type wait) {
        return !run([&](const auto& done) { socket_.async_wait(wait, done); }).error;
    }

    /// When a wait that began then must end: at the request's deadline, or once the client has been waited
    /// for longer than what it has sent and read allows.
    Clock::time_point wait_end(Clock::time_point began) const {
        const Clock::duration earned = Clock::duration(std::chrono::seconds(1)) *
                                       static_cast<Clock::rep>(moved_) /
                                       static_cast<Clock::rep>(Doorway::least_rate);
        return std::min(desk_.deadline, began + Doorway::patience + earned - waited_);
    }

    /// Runs one operation on the desk's loop until it ends, or until time is up, when it is cancelled.
    template <class Start>
    Outcome run(const Start& start) {
        const Clock::time_point began = Clock::now();
        if (began >= wait_end(began)) return {.error = asio::error::timed_out};
        std::optional<Outcome> outcome;
        start([&outcome](asio::error_code error, std::size_t size = 0) {
            outcome = Outcome{.error = error, .size = size};
        });
        desk_.io.restart();
        while (!outcome && Clock::now() < wait_end(began)) desk_.io.run_one_until(wait_end(began));
        if (!outcome) {
            asio::error_code ignored;
            socket_.cancel(ignored);
            while (!outcome) desk_.io.run_one();
        }
        waited_ += Clock::now() - began;
        moved_ += outcome->size;
        return *outcome;
    }

    Desk& desk_;
    tcp::socket socket_;
    int handle_ = -1;
    const std::string peer_;
    std::string unread_;  ///< What came with the head, then what the last read took in.
    std::size_t unread_from_ = 0;
    Clock::duration waited_{};  ///< How long the worker has waited for the client, in all.
    std::size_t moved_ = 0;     ///< What the client has sent and read since the head.
};

}  // namespace

/// The doorway's thread reads the heads, and each worker serves from a desk of its own.
class Doorway::Hall {
public:
    Hall(const std::string& address, int port, Serve serve, std::shared_ptr<ConnectionBudget> budget)
        : serve_(std::move(serve)),
          budget_(std::move(budget)),
          acceptor_(listen_on(io_, address, port)),
          protocol_(acceptor_.local_endpoint().protocol()),
          port_(acceptor_.local_endpoint().port()) {
        accept();
        for (Desk& desk : desks_) workers_.emplace_back([this, &desk] { work(desk); });
        watcher_ = std::jthread([this] { io_.run(); });
    }

    ~Hall() {
        io_.stop();
        watcher_.join();
        asio::error_code ignored;
        acceptor_.close(ignored);
        const std::vector<std::shared_ptr<Caller>> untaken = shares_.shut();
        const Clock::time_point last = Clock::now() + closing_grace;
        for (Desk& desk : desks_) close_by(desk, last);
        workers_.clear();
    }

    Hall(const Hall&) = delete;
    Hall& operator=(const Hall&) = delete;

    int port() const { return port_; }

private:
    void accept() {
        acceptor_.async_accept([this](asio::error_code error, tcp::socket socket) {
            if (error) return pause_accepting();
            admit(std::move(socket));
            accept();
        });
    }

    void pause_accepting() {
        accept_pause_.expires_after(accept_pause);
        accept_pause_.async_wait([this](asio::error_code) { accept(); });
    }

    void admit(tcp::socket socket) {
        asio::error_code error;
        const tcp::endpoint remote = socket.remote_endpoint(error);
        if (error) return;
        // Past the budget, the connection closes as the socket goes.
        ConnectionBudget::Ticket ticket = budget_->admit_web();
        if (!ticket) return;
        socket.set_option(tcp::no_delay(true), error);
        socket.non_blocking(true, error);
        const auto caller =
            std::make_shared<Caller>(std::move(socket), address_text(remote.address()), std::move(ticket));
        if (shares_.open(*caller)) caller->come_in(shares_);
    }

    void work(Desk& desk) {
        while (const std::shared_ptr<Caller> caller = shares_.next()) {
            try {
                Serving visit(desk, *caller, protocol_);
                serve_(visit);
            } catch (const std::exception& error) {
                fmt::print(stderr, "vyx-server: a connection failed: {}\n", error.what());
            }
            shares_.served(*caller);
        }
    }

    const Serve serve_;
    const std::shared_ptr<ConnectionBudget> budget_;
    asio::io_context io_{1};
    tcp::acceptor acceptor_;
    const tcp protocol_;
    const int port_;
    asio::steady_timer accept_pause_{io_};
    Shares shares_;
    std::array<Desk, workers> desks_;
    std::vector<std::jthread> workers_;
    std::jthread watcher_;
};

Doorway::Doorway(const std::string& address, int port, Serve serve, std::shared_ptr<ConnectionBudget> budget)
    : hall_(std::make_unique<Hall>(address, port, std::move(serve), std::move(budget))) {}

Doorway::~Doorway() = default;

int Doorway::port() const {
    return hall_->port();
}

}  // namespace vyx::server
