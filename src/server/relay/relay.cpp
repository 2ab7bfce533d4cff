#include "server/relay/relay.hpp"

#include <algorithm>
#include <future>
#include <thread>
#include <utility>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <fmt/format.h>
#include <sys/resource.h>

#include "server/clients.hpp"
#include "wire/stream.hpp"

namespace vyx::server {
namespace {

using asio::ip::tcp;

constexpr int ticks_per_second = 10;
/// How long a peer that was hung up on has to read its last packets.
constexpr std::chrono::seconds parting_time{3};
/// Calls that the relay has no room for, which it takes only to say so. Beyond these they are closed unread.
constexpr std::size_t most_turned_away = 16;
static_assert(most_turned_away < ConnectionBudget::other_descriptors / 4);
/// What a player is told when the process has no room for his connection, as when a game has none for him.
constexpr const char* no_room = "Server was full..";

/// One peer's socket. Whatever goes wrong with it ends in `close`, always from one of its own handlers.
class Connection final : public Link, public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, ConnectionBudget::Ticket ticket, std::string client,
               Switchboard& switchboard, const RelayOptions& options)
        : socket_(std::move(socket)),
          ticket_(std::move(ticket)),
          client_(std::move(client)),
          switchboard_(switchboard),
          options_(options) {}

    /// Its address as the limits count it.
    const std::string& client() const { return client_; }
    bool is_open() const { return socket_.is_open(); }

    void start() {
        asio::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
        switchboard_.connected(*this, client_);
        read();
    }

    void tick(Clock::time_point now) {
        if (overflowed_ || (hung_up_at_ && now >= *hung_up_at_ + parting_time)) return close();
        read_this_tick_ = 0;
        if (std::exchange(resting_, false)) read();
    }

    void send(wire::ByteView packet) override {
        overflowed_ = overflowed_ || queued_.size() + packet.size() > options_.max_queued_bytes;
        if (overflowed_) return;
        wire::append_framed(queued_, packet);
        flush_soon();
    }

    void hang_up() override {
        hung_up_at_ = Clock::now();
        flush_soon();
    }

private:
    void read() {
        socket_.async_read_some(asio::buffer(received_), [self = shared_from_this()](auto error, auto size) {
            if (!error) return self->on_read(size);
            // A peer that closes says so; a reset, or a link that timed out, does not.
            error == asio::error::eof ? self->close() : self->close_broken();
        });
    }

    void on_read(std::size_t size) {
        splitter_.feed({received_.data(), size});
        while (const auto packet = splitter_.next()) switchboard_.received(*this, *packet);
        if (splitter_.broken()) return close();

        read_this_tick_ += size;
        resting_ = read_this_tick_ >= options_.max_bytes_per_second / ticks_per_second;
        if (!resting_) read();
    }

    /// Waits for the current handler to end, so that packets that came together leave together.
    void flush_soon() {
        if (std::exchange(flushing_, true)) return;
        asio::post(socket_.get_executor(), [self = shared_from_this()] { self->flush(); });
    }

    /// A failed write closes nothing: the peer's last packets may be unread, and reading finds the end
    /// anyway.
    void flush() {
        flushing_ = !queued_.empty();
        if (flushing_) {
            writing_.clear();
            writing_.swap(queued_);
            asio::async_write(socket_, asio::buffer(writing_),
                              [self = shared_from_this()](auto, auto) { self->flush(); });
        } else if (hung_up_at_) {
            // Closing outright could reset the connection before the peer has read why.
            asio::error_code ignored;
            socket_.shutdown(tcp::socket::shutdown_send, ignored);
        }
    }

    void close() {
        switchboard_.disconnected(*this);
        shut();
    }

    void close_broken() {
        switchboard_.broken(*this);
        shut();
    }

    void shut() {
        asio::error_code ignored;
        socket_.close(ignored);
    }

    tcp::socket socket_;
    const ConnectionBudget::Ticket ticket_;
    std::string client_;
    Switchboard& switchboard_;
    const RelayOptions& options_;

    std::array<std::uint8_t, 4096> received_;
    wire::StreamSplitter splitter_;
    std::size_t read_this_tick_ = 0;
    bool resting_ = false;  ///< Its share of this tick is read; the next tick goes on.

    wire::Bytes queued_;
    wire::Bytes writing_;
    bool flushing_ = false;
    bool overflowed_ = false;  ///< It reads too slowly, has missed a packet, and goes at the next tick.
    std::optional<Clock::time_point> hung_up_at_;
};

/// A call that the relay has no room for. It is told so under the name that it asks to host or join by, since
/// the game shows only a refusal of its own name, and then let go, within `parting_time` in all.
class TurnedAway : public std::enable_shared_from_this<TurnedAway> {
public:
    /// `count` counts those under way, and outlasts them.
    TurnedAway(tcp::socket socket, std::size_t& count)
        : socket_(std::move(socket)), timer_(socket_.get_executor()), count_(count) {
        ++count_;
    }
    ~TurnedAway() { --count_; }
    TurnedAway(const TurnedAway&) = delete;
    TurnedAway& operator=(const TurnedAway&) = delete;

    void start() {
        timer_.expires_after(parting_time);
        timer_.async_wait([self = shared_from_this()](asio::error_code error) {
            if (!error) self->close();
        });
        say(wire::SocketAssigned{1});
        read();
    }

private:
    void read() {
        socket_.async_read_some(asio::buffer(received_), [self = shared_from_this()](auto error, auto size) {
            if (error) return self->close();
            self->on_read(size);
        });
    }

    void on_read(std::size_t size) {
        splitter_.feed({received_.data(), size});
        while (const auto bytes = splitter_.next()) {
            const std::optional<wire::Packet> packet = wire::decode(*bytes);
            if (!packet || refused_) continue;
            if (const auto* hosting = std::get_if<wire::RegisterGame>(&packet->message))
                refuse(hosting->name);
            if (const auto* joining = std::get_if<wire::JoinGame>(&packet->message)) refuse(joining->name);
        }
        // Read on to the end, so that closing drops nothing that the peer has yet to read.
        if (splitter_.broken()) return close();
        read();
    }

    void refuse(const std::string& name) {
        refused_ = true;
        say(wire::PeerRefused{name, no_room});
        asio::error_code ignored;
        socket_.shutdown(tcp::socket::shutdown_send, ignored);
    }

    /// A few bytes, on a connection that has sent nothing else: they go at once.
    void say(wire::MessageRef message) {
        wire::Bytes packet;
        wire::append_framed(
            packet, wire::encode({.from_host = false, .session = std::string(wire::relay_tag)}, message));
        asio::error_code ignored;
        asio::write(socket_, asio::buffer(packet), ignored);
    }

    void close() {
        asio::error_code ignored;
        timer_.cancel();
        socket_.close(ignored);
    }

    tcp::socket socket_;
    asio::steady_timer timer_;
    std::size_t& count_;
    std::array<std::uint8_t, 512> received_;
    wire::StreamSplitter splitter_;
    bool refused_ = false;
};

tcp::endpoint listening_endpoint(const RelayOptions& options) {
    const auto port = static_cast<std::uint16_t>(options.port);
    asio::error_code is_host_name;
    const auto address = asio::ip::make_address(
        options.public_address == "localhost" ? "127.0.0.1" : options.public_address, is_host_name);
    if (address.is_loopback()) return {address, port};
    return {address.is_v6() ? tcp::v6() : tcp::v4(), port};
}

}  // namespace

class Relay::Loop {
public:
    explicit Loop(RelayOptions relay_options)
        : options(std::move(relay_options)),
          switchboard_(options.patience),
          acceptor_(io_, listening_endpoint(options)),
          port_(acceptor_.local_endpoint().port()) {
        tick();
        thread_ = std::jthread([this] { io_.run(); });
    }

    ~Loop() { io_.stop(); }

    int port() const { return port_; }

    bool has_room() {
        return ask([this] {
            return connections_.size() + wire::slot_count <= options.max_connections &&
                   options.budget->relay_has_room(wire::slot_count);
        });
    }

    std::vector<OpenGame> open_games() {
        return ask([this] { return switchboard_.open_games(); });
    }

    const RelayOptions options;

private:
    /// Runs a question on the relay's thread, which alone touches its state.
    template <class Question>
    std::invoke_result_t<Question> ask(Question question) {
        std::packaged_task task(std::move(question));
        auto answer = task.get_future();
        asio::post(io_, [task = std::move(task)]() mutable { task(); });
        return answer.get();
    }

    /// After a failure, such as running out of descriptors, the next tick tries again.
    void accept() {
        accepting_ = true;
        acceptor_.async_accept(caller_, [this](asio::error_code error, tcp::socket socket) {
            accepting_ = false;
            if (error) return;
            admit(std::move(socket));
            accept();
        });
    }

    void admit(tcp::socket socket) {
        const std::string address = caller_.address().to_string();
        std::string client = client_key(address);
        if (!is_loopback(address) && connections_from(client) >= options.max_per_address) return;
        ConnectionBudget::Ticket ticket;
        if (connections_.size() < options.max_connections) ticket = options.budget->admit_relay();
        if (!ticket) return turn_away(std::move(socket));

        connections_.push_back(std::make_shared<Connection>(std::move(socket), std::move(ticket),
                                                            std::move(client), switchboard_, options));
        connections_.back()->start();
    }

    void turn_away(tcp::socket socket) {
        if (turned_away_ < most_turned_away)
            std::make_shared<TurnedAway>(std::move(socket), turned_away_)->start();
    }

    std::size_t connections_from(const std::string& client) const {
        return std::ranges::count(connections_, client, &Connection::client);
    }

    void tick() {
        const Clock::time_point now = Clock::now();
        switchboard_.drop_overdue();
        for (const auto& connection : connections_) connection->tick(now);
        std::erase_if(connections_, [](const auto& connection) { return !connection->is_open(); });
        if (!accepting_) accept();

        timer_.expires_after(std::chrono::milliseconds(1000 / ticks_per_second));
        timer_.async_wait([this](asio::error_code) { tick(); });
    }

    Switchboard switchboard_;
    std::size_t turned_away_ = 0;  ///< Before the loop, whose handlers hold those under way.
    asio::io_context io_{1};
    tcp::acceptor acceptor_;
    int port_;
    tcp::endpoint caller_;
    bool accepting_ = false;
    asio::steady_timer timer_{io_};
    std::vector<std::shared_ptr<Connection>> connections_;
    std::jthread thread_;
};

Relay::Relay(RelayOptions options) {
    const int port = options.port;
    try {
        loop_ = std::make_unique<Loop>(std::move(options));
    } catch (const asio::system_error& error) {
        throw std::runtime_error(
            fmt::format("the relay cannot listen on port {}: {}", port, error.code().message()));
    }
}

Relay::~Relay() = default;

const std::string& Relay::public_address() const {
    return loop_->options.public_address;
}

int Relay::port() const {
    return loop_->port();
}

bool Relay::has_room() const {
    return loop_->has_room();
}

std::vector<OpenGame> Relay::open_games() const {
    return loop_->open_games();
}

void raise_open_file_limit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace vyx::server
