#include "server/web/doorway.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <fmt/format.h>

#include "server/clients.hpp"
#include "server/throttle.hpp"
#include "wire/form.hpp"

namespace vyx::server {
namespace {

using namespace std::chrono_literals;
using asio::ip::tcp;

/// How much one read takes in.
constexpr std::size_t read_size = 16 * 1024;
/// How long the doorway takes no calls after failing to take one, as when the process is out of descriptors:
/// the call stays in the backlog, and open connections may close meanwhile.
constexpr auto accept_pause = 10ms;
/// The longest line of a chunked body's framing: a size, perhaps with extensions, or a trailer.
constexpr std::size_t longest_chunk_line = 1024;
constexpr std::string_view continue_line = "HTTP/1.1 100 Continue\r\n\r\n";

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

bool same_word(std::string_view one, std::string_view other) {
    return std::ranges::equal(
        one, other, [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::optional<std::size_t> parse_size(std::string_view digits, int base) {
    if (digits.empty() || digits.size() > 15) return std::nullopt;
    std::size_t size = 0;
    for (const char digit : digits) {
        const int value = std::isdigit(static_cast<unsigned char>(digit)) != 0 ? digit - '0'
                          : base == 16 && std::isxdigit(static_cast<unsigned char>(digit)) != 0
                              ? std::tolower(static_cast<unsigned char>(digit)) - 'a' + 10
                              : -1;
        if (value < 0) return std::nullopt;
        size = size * static_cast<std::size_t>(base) + static_cast<std::size_t>(value);
    }
    return size;
}

/// How a request's body ends, from its head.
struct Framing {
    enum class Kind { none, length, chunked };
    Kind kind = Kind::none;
    std::size_t length = 0;
    bool expects_continue = false;
};

/// What the doorway reads of a whole head: what the body limit goes by, and how the body is framed.
struct ReadHead {
    Doorway::Head head;
    Framing framing;
    bool length_is_bad = false;
};

ReadHead read_head(std::string_view text) {
    ReadHead read;
    std::string_view transfer_encoding;
    std::optional<std::string_view> length;
    bool first = true;
    while (!text.empty()) {
        const std::string_view line = trimmed(text.substr(0, text.find('\n')));
        text.remove_prefix(std::min(text.size(), text.find('\n') + 1));
        if (first) {
            first = false;
            const std::size_t space = line.find(' ');
            read.head.method = line.substr(0, space);
            const std::string_view rest = space == line.npos ? "" : line.substr(space + 1);
            const std::string_view target = rest.substr(0, rest.find(' '));
            read.head.path = wire::percent_decode(target.substr(0, target.find('?')));
            continue;
        }
        const std::size_t colon = line.find(':');
        if (colon == line.npos) continue;
        const std::string_view name = trimmed(line.substr(0, colon));
        const std::string_view value = trimmed(line.substr(colon + 1));
        if (same_word(name, "Content-Length")) length = value;
        if (same_word(name, "Transfer-Encoding")) transfer_encoding = value;
        if (same_word(name, "Content-Type")) read.head.content_type = value;
        if (same_word(name, "Expect")) read.framing.expects_continue = same_word(value, "100-continue");
    }
    if (same_word(transfer_encoding, "chunked")) {
        read.framing.kind = Framing::Kind::chunked;
    } else if (length) {
        const std::optional<std::size_t> size = parse_size(*length, 10);
        read.length_is_bad = !size;
        read.framing = {.kind = Framing::Kind::length,
                        .length = size.value_or(0),
                        .expects_continue = read.framing.expects_continue};
    }
    return read;
}

/// Where a chunked body stands, read from the start of the body on as it comes.
struct Chunks {
    enum class Progress { more, whole, over, bad };
    std::size_t at = 0;  ///< The next unread byte, from the start of the request.
    std::size_t data_left = 0;
    bool in_data = false;
    bool in_trailers = false;
    std::size_t decoded = 0;

    /// How far the text has come; once it is whole, `at` is the end of the request.
    Progress advance(std::string_view text, std::size_t body_from, std::size_t limit) {
        // Tiny chunks must not carry far more framing than data.
        if (text.size() - body_from > 2 * limit + longest_chunk_line) return Progress::over;
        while (true) {
            const std::optional<Progress> stop = in_data ? take_data(text) : take_line(text, limit);
            if (stop) return *stop;
        }
    }

private:
    /// Nothing while the body goes on past the chunk's data.
    std::optional<Progress> take_data(std::string_view text) {
        if (text.size() < at + data_left + 2) return Progress::more;
        if (text.substr(at + data_left, 2) != "\r\n") return Progress::bad;
        at += data_left + 2;
        decoded += data_left;
        in_data = false;
        return std::nullopt;
    }

    /// Nothing while the body goes on past a chunk's size or a trailer.
    std::optional<Progress> take_line(std::string_view text, std::size_t limit) {
        const std::size_t end = text.find('\n', at);
        if (end == text.npos) return text.size() - at > longest_chunk_line ? Progress::bad : Progress::more;
        if (end - at > longest_chunk_line) return Progress::bad;
        const std::string_view line = trimmed(text.substr(at, end - at));
        at = end + 1;
        if (in_trailers) return line.empty() ? std::optional(Progress::whole) : std::nullopt;
        const std::optional<std::size_t> size = parse_size(trimmed(line.substr(0, line.find(';'))), 16);
        if (!size) return Progress::bad;
        if (decoded + *size > limit) return Progress::over;
        in_trailers = *size == 0;
        data_left = *size;
        in_data = *size > 0;
        return std::nullopt;
    }
};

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

/// One connection, from its call to its close. Only the doorway's thread touches it, but for its request
/// once whole, which the worker that serves it reads and then frees, and what `Shares` keeps in it.
struct Caller {
    /// A request taken up by a worker is still waiting, as far as the doorway's thread knows, until its
    /// reply comes.
    enum class Stage { head, body, waiting, replying };

    Caller(tcp::socket connection, std::string address, ConnectionBudget::Ticket admitted)
        : socket(std::move(connection)),
          timer(socket.get_executor()),
          peer(std::move(address)),
          ticket(std::move(admitted)),
          name(name_caller(peer)) {}

    tcp::socket socket;
    asio::steady_timer timer;
    const std::string peer;
    const ConnectionBudget::Ticket ticket;  ///< Held until the connection is closed.
    const CallerName name;

    Stage stage = Stage::head;
    Clock::time_point began = Clock::now();  ///< Of the stage.
    std::size_t moved = 0;                   ///< What the client has sent or taken in this stage.
    bool closed = false;

    std::string request;  ///< The head and what came with it, then the body.
    std::size_t body_from = 0;
    Framing framing;
    std::size_t limit = 0;
    Chunks chunks;
    bool continued = false;  ///< Whether the client was told to send its body.

    std::string reply;
    std::size_t sent = 0;

    // Only `Shares`, under its lock.
    std::size_t held = 0;     ///< Bytes of the body counted against its client.
    std::size_t sending = 0;  ///< Bytes of the reply, likewise.
    bool waiting = false;
    bool in_service = false;  ///< Counted among its client's share, from a worker's taking it to the close.
};

/// What each client and network holds of the doorway: connections, bytes of bodies, whole requests waiting
/// and their turns, and its share of the workers. Every thread of the doorway goes through it.
class Shares {
public:
    enum class Room { granted, client_full, network_full, all_full };

    explicit Shares(Doorway::Bytes bounds) : bounds_(bounds) {}

    /// Whether the caller's client and its network may hold one more connection open. If so, it is counted.
    bool open(const Caller& caller) {
        const std::scoped_lock lock(mutex_);
        Client& client = clients_[caller.name.client];
        Network& network = network_of(caller);
        if (caller.name.bounded && (client.open >= Doorway::connections_per_client ||
                                    network.open >= Doorway::connections_per_network)) {
            if (client.open == 0) clients_.erase(caller.name.client);
            forget_if_idle(caller.name.network);
            return false;
        }
        ++client.open;
        ++network.open;
        return true;
    }

    /// Counts more of the caller's body, if its client, its network and the doorway have room for them.
    Room reserve(Caller& caller, std::size_t bytes) {
        const std::scoped_lock lock(mutex_);
        Client& client = clients_.at(caller.name.client);
        Network& network = network_of(caller);
        const Room room = caller.name.bounded && client.bytes + bytes > bounds_.per_client ? Room::client_full
                          : caller.name.bounded && network.bytes + bytes > bounds_.per_network
                              ? Room::network_full
                          : bytes_ + bytes > bounds_.in_all ? Room::all_full
                                                            : Room::granted;
        if (room == Room::granted) {
            client.bytes += bytes;
            network.bytes += bytes;
            bytes_ += bytes;
            caller.held += bytes;
        }
        forget_if_idle(caller.name.network);
        return room;
    }

    /// The network that holds the most, if it holds more than the caller's would with the bytes more. Never
    /// the proxy's, which stands for many.
    std::optional<std::string> fullest_beyond(const Caller& caller, std::size_t bytes) {
        const std::scoped_lock lock(mutex_);
        const auto own = networks_.find(caller.name.network);
        const std::size_t limit = (own == networks_.end() ? 0 : own->second.bytes) + bytes;
        const auto fullest = std::ranges::max_element(
            networks_, {}, [](const auto& entry) { return entry.second.bounded ? entry.second.bytes : 0; });
        if (fullest == networks_.end() || !fullest->second.bounded || fullest->second.bytes <= limit)
            return std::nullopt;
        return fullest->first;
    }

    /// The caller's body no longer counts, once a worker has served it.
    void release(Caller& caller) {
        const std::scoped_lock lock(mutex_);
        release_locked(caller);
    }

    /// The caller's reply, which counts until its connection closes. Until then, the workers take no more
    /// requests of a client or network whose replies hold their share of bytes, nor of one that has a reply
    /// under way while the replies hold all that they may.
    void send(Caller& caller, std::size_t bytes) {
        const std::scoped_lock lock(mutex_);
        clients_.at(caller.name.client).sending += bytes;
        network_of(caller).sending += bytes;
        sending_ += bytes;
        caller.sending += bytes;
    }

    /// A whole request waits for a worker, if its network has room for one more.
    bool line_up(const std::shared_ptr<Caller>& caller) {
        {
            const std::scoped_lock lock(mutex_);
            Network& network = network_of(*caller);
            if (caller->name.bounded && std::ssize(network.waiting) >= Doorway::waiting_per_network) {
                forget_if_idle(caller->name.network);
                return false;
            }
            network.waiting.push_back(caller);
            caller->waiting = true;
            if (network.waiting.size() == 1) turns_.push_back(caller->name.network);
        }
        work_came_.notify_one();
        return true;
    }

    /// Whether the caller still waited, when it no longer does.
    bool withdraw(Caller& caller) {
        const std::scoped_lock lock(mutex_);
        if (!caller.waiting) return false;
        stop_waiting(caller);
        return true;
    }

    /// The next whole request for a worker, once there is one; none once the doorway has shut. Each network
    /// that has requests waiting has a turn in its order, then goes last.
    std::shared_ptr<Caller> next() {
        std::unique_lock lock(mutex_);
        std::shared_ptr<Caller> caller;
        work_came_.wait(lock, [&] { return shut_ || (caller = take()) != nullptr; });
        return shut_ ? nullptr : caller;
    }

    /// A connection has closed, whatever became of its request.
    void close(Caller& caller) {
        bool share_freed = false;
        {
            const std::scoped_lock lock(mutex_);
            if (caller.waiting) stop_waiting(caller);
            release_locked(caller);
            share_freed = stop_sending(caller);
            const auto found = clients_.find(caller.name.client);
            Client& client = found->second;
            if (caller.in_service) {
                caller.in_service = false;
                --client.served;
                share_freed = true;
            }
            if (--client.open == 0) clients_.erase(found);
            --networks_.at(caller.name.network).open;
            forget_if_idle(caller.name.network);
        }
        // Requests of the client and of its network may have been held back for it.
        if (share_freed) work_came_.notify_all();
    }

    /// Hands out no more requests.
    void shut() {
        {
            const std::scoped_lock lock(mutex_);
            shut_ = true;
        }
        work_came_.notify_all();
    }

private:
    struct Client {
        int open = 0;
        int served = 0;
        std::size_t bytes = 0;
        std::size_t sending = 0;
    };
    struct Network {
        bool bounded = true;
        int open = 0;
        std::size_t bytes = 0;
        std::size_t sending = 0;
        std::deque<std::shared_ptr<Caller>> waiting;
    };

    Network& network_of(const Caller& caller) {
        Network& network = networks_[caller.name.network];
        network.bounded = caller.name.bounded;
        return network;
    }

    std::shared_ptr<Caller> take() {
        for (std::size_t turn = 0; turn < turns_.size(); ++turn) {
            const std::string key = std::move(turns_.front());
            turns_.pop_front();
            const auto network = networks_.find(key);
            if (network == networks_.end()) continue;
            std::deque<std::shared_ptr<Caller>>& waiting = network->second.waiting;
            const bool sends_its_share =
                network->second.bounded && network->second.sending >= bounds_.per_network;
            const bool sends_while_full = sending_ >= bounds_.in_all && network->second.sending > 0;
            const auto found =
                sends_its_share || sends_while_full
                    ? waiting.end()
                    : std::ranges::find_if(waiting, [&](const std::shared_ptr<Caller>& caller) {
                          const Client& client = clients_.at(caller->name.client);
                          return !caller->name.bounded || (client.served < Doorway::workers_per_client &&
                                                           client.sending < bounds_.per_client);
                      });
            if (found == waiting.end()) {
                turns_.push_back(key);
                continue;
            }
            std::shared_ptr<Caller> caller = std::move(*found);
            waiting.erase(found);
            caller->waiting = false;
            caller->in_service = true;
            ++clients_.at(caller->name.client).served;
            if (!waiting.empty()) turns_.push_back(key);
            forget_if_idle(key);
            return caller;
        }
        return nullptr;
    }

    void stop_waiting(Caller& caller) {
        std::deque<std::shared_ptr<Caller>>& waiting = networks_.at(caller.name.network).waiting;
        std::erase_if(waiting, [&](const std::shared_ptr<Caller>& other) { return other.get() == &caller; });
        caller.waiting = false;
        if (waiting.empty()) std::erase(turns_, caller.name.network);
        forget_if_idle(caller.name.network);
    }

    void release_locked(Caller& caller) {
        if (caller.held == 0) return;
        Client& client = clients_.at(caller.name.client);
        Network& network = networks_.at(caller.name.network);
        client.bytes -= caller.held;
        network.bytes -= caller.held;
        bytes_ -= caller.held;
        caller.held = 0;
        forget_if_idle(caller.name.network);
    }

    /// Whether the caller had a reply under way.
    bool stop_sending(Caller& caller) {
        if (caller.sending == 0) return false;
        clients_.at(caller.name.client).sending -= caller.sending;
        networks_.at(caller.name.network).sending -= caller.sending;
        sending_ -= caller.sending;
        caller.sending = 0;
        forget_if_idle(caller.name.network);
        return true;
    }

    void forget_if_idle(const std::string& key) {
        const auto found = networks_.find(key);
        if (found != networks_.end() && found->second.open == 0 && found->second.bytes == 0 &&
            found->second.sending == 0 && found->second.waiting.empty())
            networks_.erase(found);
    }

    const Doorway::Bytes bounds_;
    std::mutex mutex_;
    std::condition_variable work_came_;
    std::unordered_map<std::string, Client> clients_;
    std::unordered_map<std::string, Network> networks_;
    std::deque<std::string> turns_;  ///< Networks with requests waiting, each once, whose turn is next first.
    std::size_t bytes_ = 0;
    std::size_t sending_ = 0;
    bool shut_ = false;
};

/// A whole request as its worker sees it.
class Serving final : public Visit {
public:
    explicit Serving(const Caller& caller) : request_(caller.request), peer_(&caller.peer) {}

    std::ptrdiff_t read(char* bytes, std::size_t size) override {
        const std::size_t count = request_.copy(bytes, size, read_);
        read_ += count;
        return static_cast<std::ptrdiff_t>(count);
    }

    std::ptrdiff_t write(const char* bytes, std::size_t size) override {
        reply.append(bytes, size);
        return static_cast<std::ptrdiff_t>(size);
    }

    bool can_read() override { return true; }
    bool can_write() override { return true; }

    const std::string& peer() const override { return *peer_; }
    int handle() const override { return -1; }

    std::string reply;

private:
    std::string_view request_;
    std::size_t read_ = 0;
    const std::string* peer_;
};

}  // namespace

CallerName name_caller(const std::string& peer) {
    // The proxy's callers are told apart behind it.
    if (is_local_proxy(peer)) return {.client = peer, .network = "proxy", .bounded = false};
    std::string client = client_key(peer);
    std::string network = network_key(client);
    return {.client = std::move(client), .network = std::move(network), .bounded = true};
}

std::jthread Doorway::start_thread(std::function<void()> run) {
    return std::jthread(std::move(run));
}

/// The doorway's thread takes the calls and reads and writes every connection; the workers serve.
class Doorway::Hall {
public:
    Hall(const std::string& address, int port, Serve serve, BodyLimit body_limit, Bytes bytes,
         std::shared_ptr<ConnectionBudget> budget, const Start& start)
        : serve_(std::move(serve)),
          body_limit_(std::move(body_limit)),
          budget_(std::move(budget)),
          acceptor_(listen_on(io_, address, port)),
          port_(acceptor_.local_endpoint().port()),
          shares_(bytes) {
        accept();
        try {
            for (int worker = 0; worker < workers; ++worker) workers_.push_back(start([this] { work(); }));
            watcher_ = start([this] { watch(); });
        } catch (...) {
            shares_.shut();
            workers_.clear();
            throw;
        }
    }

    ~Hall() {
        asio::post(io_, [this] { close_doors(); });
        {
            std::unique_lock lock(drained_mutex_);
            drained_came_.wait_for(lock, closing_grace, [this] { return drained_; });
        }
        io_.stop();
        watcher_.join();
        shares_.shut();
        workers_.clear();
        callers_.clear();
    }

    Hall(const Hall&) = delete;
    Hall& operator=(const Hall&) = delete;

    int port() const { return port_; }

private:
    using CallerPtr = std::shared_ptr<Caller>;

    void watch() {
        // Every handler guards itself; this is for what a guard itself may throw.
        while (true) {
            try {
                io_.run();
                return;
            } catch (const std::exception& error) {
                fmt::print(stderr, "vyx-server: the front door failed: {}\n", error.what());
            }
        }
    }

    void accept() {
        try {
            acceptor_.async_accept([this](asio::error_code error, tcp::socket socket) {
                if (error == asio::error::operation_aborted) return;
                if (error) return pause_accepting();
                try {
                    admit(std::move(socket));
                } catch (const std::exception& failure) {
                    fmt::print(stderr, "vyx-server: a call failed: {}\n", failure.what());
                }
                accept();
            });
        } catch (const std::exception&) {
            pause_accepting();
        }
    }

    void pause_accepting() {
        accept_pause_.expires_after(accept_pause);
        accept_pause_.async_wait([this](asio::error_code error) {
            if (!error) accept();
        });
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
        auto caller =
            std::make_shared<Caller>(std::move(socket), address_text(remote.address()), std::move(ticket));
        if (!shares_.open(*caller)) return;
        callers_.insert(caller);
        guarded(caller, [&] {
            arm(caller);
            read(caller);
        });
    }

    /// Runs a step for the caller; a step that fails drops its connection, and the doorway goes on.
    template <class Step>
    void guarded(const CallerPtr& caller, const Step& step) {
        try {
            step();
        } catch (const std::exception& error) {
            fmt::print(stderr, "vyx-server: a connection failed: {}\n", error.what());
            drop(caller);
        }
    }

    /// When the caller's stage must have ended.
    static Clock::time_point deadline(const Caller& caller) {
        const auto earned = [&] {
            return std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) *
                   static_cast<Clock::rep>(caller.moved) / static_cast<Clock::rep>(least_rate);
        };
        switch (caller.stage) {
            case Caller::Stage::head: return caller.began + head_deadline;
            case Caller::Stage::body:
            case Caller::Stage::replying: return caller.began + patience + earned();
            case Caller::Stage::waiting: return caller.began + longest_wait;
        }
        return Clock::time_point::max();
    }

    void arm(const CallerPtr& caller) {
        caller->timer.expires_at(deadline(*caller));
        caller->timer.async_wait([this, caller](asio::error_code error) {
            if (error || caller->closed) return;
            guarded(caller, [&] { on_time(caller); });
        });
    }

    void on_time(const CallerPtr& caller) {
        if (Clock::now() < deadline(*caller)) return arm(caller);
        // A request that a worker took as its time ran out is the worker's.
        if (caller->stage == Caller::Stage::waiting && !shares_.withdraw(*caller)) return;
        drop(caller);
    }

    void enter(const CallerPtr& caller, Caller::Stage stage) {
        caller->stage = stage;
        caller->began = Clock::now();
        caller->moved = 0;
        arm(caller);
    }

    void read(const CallerPtr& caller) {
        caller->socket.async_wait(tcp::socket::wait_read, [this, caller](asio::error_code error) {
            if (caller->closed) return;
            if (error) return drop(caller);
            guarded(caller, [&] { on_readable(caller); });
        });
    }

    void on_readable(const CallerPtr& caller) {
        // On this thread's stack: an idle connection keeps no buffer.
        std::array<char, read_size> received;
        asio::error_code error;
        const std::size_t size = caller->socket.read_some(asio::buffer(received), error);
        if (error == asio::error::would_block) return read(caller);
        // A request must come whole before its client has said all.
        if (error) return drop(caller);
        if (caller->stage == Caller::Stage::head) return take_head(caller, {received.data(), size});
        take_body(caller, {received.data(), size});
    }

    void take_head(const CallerPtr& caller, std::string_view received) {
        std::string& request = caller->request;
        const std::size_t old_size = request.size();
        request.append(received);
        const std::optional<std::size_t> whole = head_size(request, old_size);
        if (whole.value_or(request.size()) > longest_head) return drop(caller);
        if (!whole) return read(caller);

        const ReadHead head = read_head(std::string_view(request).substr(0, *whole));
        caller->body_from = *whole;
        caller->framing = head.framing;
        caller->limit = head.length_is_bad ? 0 : body_limit_(head.head);
        if (caller->limit == 0) caller->framing.kind = Framing::Kind::none;
        // A body that is promised too long goes unread, as its handler refuses it.
        if (caller->framing.kind == Framing::Kind::length && caller->framing.length > caller->limit)
            caller->framing.kind = Framing::Kind::none;
        caller->chunks.at = *whole;
        const std::string body(request.substr(*whole));
        request.resize(*whole);
        enter(caller, Caller::Stage::body);
        if (caller->framing.kind != Framing::Kind::none && caller->framing.expects_continue) {
            asio::error_code error;
            const std::size_t size = caller->socket.write_some(asio::buffer(continue_line), error);
            if (error || size < continue_line.size()) return drop(caller);
            caller->continued = true;
        }
        take_body(caller, body);
    }

    void take_body(const CallerPtr& caller, std::string_view received) {
        std::string& request = caller->request;
        const Framing& framing = caller->framing;
        if (framing.kind == Framing::Kind::length)
            received = received.substr(0, caller->body_from + framing.length - request.size());
        if (framing.kind == Framing::Kind::none) received = {};
        if (!reserve(caller, received.size())) return drop(caller);
        request.append(received);
        caller->moved += received.size();
        switch (framing.kind) {
            case Framing::Kind::none: return line_up(caller);
            case Framing::Kind::length:
                if (request.size() == caller->body_from + framing.length) return line_up(caller);
                return read(caller);
            case Framing::Kind::chunked:
                switch (caller->chunks.advance(request, caller->body_from, caller->limit)) {
                    case Chunks::Progress::more: return read(caller);
                    case Chunks::Progress::whole: request.resize(caller->chunks.at); return line_up(caller);
                    case Chunks::Progress::over:
                        // Its handler sees it cut short, and refuses it.
                        return line_up(caller);
                    case Chunks::Progress::bad: return drop(caller);
                }
        }
    }

    /// Counts the bytes for the caller, taking them from a network that holds more if they are all taken.
    bool reserve(const CallerPtr& caller, std::size_t bytes) {
        Shares::Room room = shares_.reserve(*caller, bytes);
        while (room == Shares::Room::all_full) {
            const std::optional<std::string> fullest = shares_.fullest_beyond(*caller, bytes);
            if (!fullest) return false;
            CallerPtr largest;
            for (const CallerPtr& other : callers_) {
                if (other->stage == Caller::Stage::body && other->name.network == *fullest &&
                    (!largest ||
                     other->request.size() - other->body_from > largest->request.size() - largest->body_from))
                    largest = other;
            }
            if (!largest || largest->request.size() == largest->body_from) return false;
            drop(largest);
            room = shares_.reserve(*caller, bytes);
        }
        return room == Shares::Room::granted;
    }

    void line_up(const CallerPtr& caller) {
        enter(caller, Caller::Stage::waiting);
        if (!shares_.line_up(caller)) drop(caller);
    }

    void work() {
        while (true) {
            CallerPtr caller;
            try {
                caller = shares_.next();
            } catch (const std::exception& error) {
                fmt::print(stderr, "vyx-server: a worker failed: {}\n", error.what());
                continue;
            }
            if (!caller) return;
            std::string reply;
            try {
                Serving visit(*caller);
                serve_(visit);
                reply = std::move(visit.reply);
            } catch (const std::exception& error) {
                fmt::print(stderr, "vyx-server: a request failed: {}\n", error.what());
            }
            caller->request = std::string();
            shares_.release(*caller);
            try {
                asio::post(io_, [this, caller, reply = std::move(reply)]() mutable {
                    guarded(caller, [&] { send_reply(caller, std::move(reply)); });
                });
            } catch (const std::exception& error) {
                fmt::print(stderr, "vyx-server: a reply was lost: {}\n", error.what());
            }
        }
    }

    void send_reply(const CallerPtr& caller, std::string reply) {
        if (caller->closed) return;
        // The handler, as it reads the body, tells the client to send it; the doorway has done so already.
        if (caller->continued && reply.starts_with(continue_line)) reply.erase(0, continue_line.size());
        if (reply.empty()) return drop(caller);
        caller->reply = std::move(reply);
        shares_.send(*caller, caller->reply.size());
        enter(caller, Caller::Stage::replying);
        write(caller);
    }

    void write(const CallerPtr& caller) {
        const std::string_view unsent = std::string_view(caller->reply).substr(caller->sent);
        caller->socket.async_write_some(asio::buffer(unsent.data(), unsent.size()),
                                        [this, caller](asio::error_code error, std::size_t size) {
                                            if (caller->closed) return;
                                            if (error) return drop(caller);
                                            guarded(caller, [&] {
                                                caller->sent += size;
                                                caller->moved += size;
                                                if (caller->sent < caller->reply.size()) return write(caller);
                                                asio::error_code ignored;
                                                caller->socket.shutdown(tcp::socket::shutdown_both, ignored);
                                                drop(caller);
                                            });
                                        });
    }

    void drop(const CallerPtr& caller) {
        if (caller->closed) return;
        caller->closed = true;
        asio::error_code ignored;
        caller->timer.cancel();
        caller->socket.close(ignored);
        shares_.close(*caller);
        callers_.erase(caller);
        if (closing_) note_if_drained();
    }

    /// Takes no more calls and drops the connections whose heads have not come; the others go on.
    void close_doors() {
        closing_ = true;
        asio::error_code ignored;
        acceptor_.close(ignored);
        std::vector<CallerPtr> unheard;
        for (const CallerPtr& caller : callers_)
            if (caller->stage == Caller::Stage::head) unheard.push_back(caller);
        for (const CallerPtr& caller : unheard) drop(caller);
        note_if_drained();
    }

    void note_if_drained() {
        if (!callers_.empty()) return;
        {
            const std::scoped_lock lock(drained_mutex_);
            drained_ = true;
        }
        drained_came_.notify_all();
    }

    const Serve serve_;
    const BodyLimit body_limit_;
    const std::shared_ptr<ConnectionBudget> budget_;
    asio::io_context io_{1};
    tcp::acceptor acceptor_;
    const int port_;
    asio::steady_timer accept_pause_{io_};
    Shares shares_;
    /// Every open connection. Only the doorway's thread.
    std::unordered_set<CallerPtr> callers_;
    bool closing_ = false;
    std::mutex drained_mutex_;
    std::condition_variable drained_came_;
    bool drained_ = false;
    std::vector<std::jthread> workers_;
    std::jthread watcher_;
};

Doorway::Doorway(const std::string& address, int port, Serve serve, BodyLimit body_limit, Bytes bytes,
                 std::shared_ptr<ConnectionBudget> budget, const Start& start)
    : hall_(std::make_unique<Hall>(address, port, std::move(serve), std::move(body_limit), bytes,
                                   std::move(budget), start)) {}

Doorway::~Doorway() = default;

int Doorway::port() const {
    return hall_->port();
}

}  // namespace vyx::server
