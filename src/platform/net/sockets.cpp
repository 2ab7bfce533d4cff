/*
 * Carries the game's TCP streams, listeners and UDP broadcasts through asio without a thread of
 * its own. Connecting, reading and waiting for room are started on one io_context, whose handlers
 * run when poll turns it, and for a short last while in the destructor. Connections, accepts and
 * datagrams all append to one shared list of events, which poll hands over and leaves empty. A
 * Connection is held by the map while it is usable and by its pending handlers after that, so a
 * closing one can finish its farewell although its id is already gone.
 */
#include "platform/net/sockets.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <utility>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <asio/steady_timer.hpp>
#include <ifaddrs.h>
#include <net/if.h>

namespace vyx {
namespace {

using namespace std::chrono_literals;
using asio::ip::address_v4;
using asio::ip::tcp;
using asio::ip::udp;
using Bytes = std::vector<std::uint8_t>;
using Kind = NetEvent::Kind;

// The prefix goes least significant byte first: a packet of 300 bytes is preceded by 44, 1, 0, 0.
constexpr std::size_t length_size = 4;
constexpr std::size_t read_chunk_size = 8192;
/// What a datagram brings beyond this is cut off.
constexpr std::size_t largest_datagram = 2048;
// Tested before a packet is added, so the queue can pass it by one packet and its prefix.
constexpr std::size_t most_unsent_bytes = 1 << 20;
/// No flood can hold up a frame: what does not fit waits in the system's buffers.
constexpr std::size_t most_events_per_poll = 2000;
constexpr int most_handlers_per_poll = 256;
// Covers the name lookup and the connecting together, as one timer runs through both.
constexpr auto connect_limit = 5s;
constexpr auto farewell_limit = 2s;
constexpr auto farewell_limit_at_exit = 200ms;

const address_v4 loopback_broadcast({127, 255, 255, 255});

/// Calls `visit(entry)` for each address of each interface that is up, the loopback apart.
template <class Visit>
void for_each_interface(Visit visit) {
    ifaddrs* first = nullptr;
    // On failure nothing is visited, so callers see a machine without interfaces.
    if (getifaddrs(&first) != 0) return;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, &freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An entry may have no address at all. The comparison wants the up flag set and the
        // loopback flag clear.
        if (entry->ifa_addr && (entry->ifa_flags & (IFF_UP | IFF_LOOPBACK)) == IFF_UP) visit(*entry);
    }
}

std::vector<address_v4> subnet_broadcasts() {
    std::vector<address_v4> found;
    for_each_interface([&](const ifaddrs& entry) {
        if (entry.ifa_addr->sa_family != AF_INET || (entry.ifa_flags & IFF_BROADCAST) == 0) return;
        const auto number = [](const sockaddr* address) {
            return ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
        };
        found.emplace_back(number(entry.ifa_addr) | ~number(entry.ifa_netmask));
    });
    return found;
}

/// One TCP stream of length-prefixed packets. Its handlers keep it alive.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, SocketId id, SocketId listener, std::vector<NetEvent>& events)
        : socket_(std::move(socket)),
          resolver_(socket_.get_executor()),
          limit_(socket_.get_executor()),
          id_(id),
          listener_(listener),
          events_(events) {}

    SocketId listener() const { return listener_; }
    // Tells whether packets may still be queued. Once it is false, the next poll drops the
    // connection from the map.
    bool usable() const { return state_ == State::connecting || state_ == State::open; }

    // Starts the lookup and returns. Until begin puts the peer's numeric address in its place,
    // events carry the host as it was asked for.
    void connect(const std::string& host, std::uint16_t port, Reach reach) {
        address_ = host;
        give_up_after(connect_limit);
        // The lookup's error is not needed: a failed one finds nothing, and connecting to an empty
        // list fails in its turn.
        resolver_.async_resolve(
            host, std::to_string(port), [self = shared_from_this(), reach](auto, const auto& found) {
                std::vector<tcp::endpoint> allowed;
                for (const auto& entry : found) {
                    if (reach == Reach::everywhere || entry.endpoint().address().is_loopback())
                        allowed.push_back(entry);
                }
                self->try_endpoints(allowed);
            });
    }

    // Both connected and accepted streams start here. The announcement is reported before reading
    // starts, so it precedes any data, and write then sends what was queued while connecting.
    void begin(Kind announcement) {
        std::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
        // write calls write_some directly on the game's thread, and a blocking socket would stall
        // the frame there.
        socket_.non_blocking(true, ignored);
        address_ = socket_.remote_endpoint(ignored).address().to_string();
        state_ = State::open;
        limit_.cancel();
        report(announcement);
        read();
        write();
    }

    // True means that the packet is queued, not that it has arrived. A peer that lets more than
    // the limit pile up is given up, which reports the end and makes this return false.
    bool send(const Bytes& packet) {
        if (unsent_.size() > most_unsent_bytes) fail();
        if (!usable()) return false;
        for (std::size_t i = 0; i < length_size; ++i)
            unsent_.push_back(static_cast<std::uint8_t>(packet.size() >> 8 * i));
        unsent_.insert(unsent_.end(), packet.begin(), packet.end());
        if (state_ == State::open) write();
        return true;
    }

    /// Sends the rest, then reads on until the peer closes too: closing over unread data would reset the
    /// connection, and could cost the peer our last packets.
    void close() {
        // A connection that is not open has no farewell to make. One still connecting ends here
        // without an event, and its queued packets are lost.
        if (state_ != State::open) return end();
        state_ = State::closing;
        // If the peer does not close in time, the timer ends the connection, silently because it
        // is no longer usable.
        give_up_after(farewell_limit);
        write();
    }

private:
    // The state only moves forward. Any of the first three may go straight to ended, which is
    // final.
    enum class State { connecting, open, closing, ended };

    void try_endpoints(const std::vector<tcp::endpoint>& endpoints) {
        // The connection may have been closed or timed out during the lookup, and async_connect
        // would open its socket again.
        if (state_ != State::connecting) return;
        asio::async_connect(socket_, endpoints,
                            [self = shared_from_this()](std::error_code error, const auto&) {
                                if (error || self->state_ != State::connecting) return self->fail();
                                self->begin(Kind::connected);
                            });
    }

    void read() {
        socket_.async_read_some(asio::buffer(chunk_),
                                [self = shared_from_this()](std::error_code error, std::size_t size) {
                                    if (error || !self->take(size)) return self->fail();
                                    self->read();
                                });
    }

    // Cuts every whole packet from what has arrived and keeps the rest for the next read. With 204
    // bytes there and a length of 300, 304 are needed, so all 204 stay. False means a length
    // beyond the allowed size.
    bool take(std::size_t size) {
        received_.insert(received_.end(), chunk_.begin(), chunk_.begin() + size);
        auto next = received_.begin();
        while (std::cmp_greater_equal(received_.end() - next, length_size)) {
            std::size_t length = 0;
            for (std::size_t i = 0; i < length_size; ++i) length |= std::size_t{next[i]} << 8 * i;
            // Tested before waiting for the body, so that a huge length cannot make the buffer
            // grow to match.
            if (length > Network::max_packet_size) return false;
            if (std::cmp_less(received_.end() - next, length_size + length)) break;
            next += length_size + length;
            // While closing, packets are still taken off the stream but no longer reported.
            if (state_ == State::open) report(Kind::data, Bytes(next - length, next));
        }
        // One erase after the loop moves the remainder once and keeps `next` valid while packets
        // are being cut.
        received_.erase(received_.begin(), next);
        return true;
    }

    /// Hands the system what it will take now, and comes back when it has room for more.
    void write() {
        // One wait for room is enough; its handler comes back here and sends whatever has been
        // queued in the meantime.
        if (awaiting_room_ || state_ == State::ended) return;
        std::error_code error;
        if (!unsent_.empty()) {
            // write_some returns 0 on an error, so a full system buffer removes nothing and the
            // rest waits below.
            unsent_.erase(unsent_.begin(),
                          unsent_.begin() + socket_.write_some(asio::buffer(unsent_), error));
        }
        if (error && error != asio::error::would_block) {
            unsent_.clear();  // The reading side reports the end, after the packets that came before it.
        } else if (!unsent_.empty()) {
            awaiting_room_ = true;
            // The error can be ignored: when end cancels the wait, write sees the ended state and
            // returns.
            socket_.async_wait(tcp::socket::wait_write, [self = shared_from_this()](std::error_code) {
                self->awaiting_room_ = false;
                self->write();
            });
        } else if (state_ == State::closing) {
            // Only the sending half is shut, and only once the queue is empty. The peer reads the
            // end after our last byte, while our reading goes on.
            socket_.shutdown(tcp::socket::shutdown_send, error);
        }
    }

    // Setting a new expiry cancels the wait before it, so one deadline holds at a time. The test
    // for open catches a timer that had already fired when begin cancelled it.
    void give_up_after(std::chrono::seconds wait) {
        limit_.expires_after(wait);
        limit_.async_wait([self = shared_from_this()](std::error_code cancelled) {
            if (!cancelled && self->state_ != State::open) self->fail();
        });
    }

    // The state picks the event: connect_failed while connecting, disconnected while open, none
    // when closing or ended. A connection thus reports its end at most once.
    void fail() {
        if (usable()) report(state_ == State::connecting ? Kind::connect_failed : Kind::disconnected);
        end();
    }

    // May be called repeatedly. Closing the socket makes pending handlers run with an error, and
    // as they finish they let go of the connection.
    void end() {
        state_ = State::ended;
        std::error_code ignored;
        socket_.close(ignored);
        resolver_.cancel();
        limit_.cancel();
    }

    void report(Kind kind, Bytes bytes = {}) {
        events_.push_back({kind, id_, listener_, address_, std::move(bytes)});
    }

    tcp::socket socket_;
    tcp::resolver resolver_;
    asio::steady_timer limit_;
    SocketId id_;
    SocketId listener_;
    std::vector<NetEvent>& events_;
    State state_ = State::connecting;
    std::string address_;
    std::array<std::uint8_t, read_chunk_size> chunk_{};
    Bytes received_;
    Bytes unsent_;
    bool awaiting_room_ = false;
};

/// All of it runs on the game's thread, inside `poll`.
class AsioNetwork final : public Network {
public:
    explicit AsioNetwork(Reach reach) : reach_(reach) {}

    ~AsioNetwork() override {
        for (const auto& [id, connection] : connections_) connection->close();
        if (!used_) return;
        // A context that has run out of work counts as stopped and would run nothing more. run_for
        // returns early once no handler is left.
        context_.restart();
        context_.run_for(farewell_limit_at_exit);
    }

    // An empty Socket is the answer when the port cannot be opened, for instance because it is
    // taken.
    Socket listen(std::uint16_t port, int max_connections) override {
        const tcp::endpoint place(reach_ == Reach::everywhere ? address_v4::any() : address_v4::loopback(),
                                  port);
        try {
            Listener listener{tcp::acceptor(context_, place), max_connections};
            listener.acceptor.non_blocking(true);
            return {*this, listeners_.emplace(next_id(), std::move(listener)).first->first};
        } catch (const std::system_error&) {
            return {};
        }
    }

    // Returns at once; the outcome comes from a later poll as a connected or connect_failed event.
    Socket connect(std::string_view host, std::uint16_t port) override {
        const SocketId id = add_connection(tcp::socket(context_), SocketId::none);
        connections_[id]->connect(std::string(host), port, reach_);
        return {*this, id};
    }

    bool send(SocketId socket, const Bytes& packet) override {
        const auto connection = connections_.find(socket);
        // The receiving side drops the whole connection over a packet above this size, so it is
        // refused before it is queued.
        return connection != connections_.end() && packet.size() <= max_packet_size &&
               connection->second->send(packet);
    }

    Socket receive_broadcasts(std::uint16_t port) override {
        try {
            udp::socket receiver(context_, udp::v4());
            // Lets several games on one machine listen on the same port. It has to be set before
            // bind.
            receiver.set_option(udp::socket::reuse_address(true));
            receiver.non_blocking(true);
            receiver.bind({reach_ == Reach::everywhere ? address_v4::any() : loopback_broadcast, port});
            return {*this, receivers_.emplace(next_id(), std::move(receiver)).first->first};
        } catch (const std::system_error&) {
            return {};
        }
    }

    // True means that the system took the datagram for at least one address, not that anyone
    // received it. Errors from the set-up need no test, since each send sets `error` anew.
    bool broadcast(std::uint16_t port, const Bytes& datagram) override {
        std::error_code error;
        udp::socket sender(context_);
        sender.open(udp::v4(), error);
        sender.set_option(udp::socket::broadcast(true), error);
        sender.non_blocking(true, error);
        const auto send_to = [&](const address_v4& address) {
            sender.send_to(asio::buffer(datagram), {address, port}, 0, error);
            return !error;
        };
        if (reach_ == Reach::everywhere) {
            // The broadcast to all needs a default route, which a network without a router does not have.
            if (send_to(address_v4::broadcast())) return true;
            // Counting instead of stopping at the first success sends to every subnet.
            if (std::ranges::count_if(subnet_broadcasts(), send_to) > 0) return true;
        }
        // With no network, games on this machine can still find each other.
        return send_to(loopback_broadcast);
    }

    void close(SocketId socket) override {
        listeners_.erase(socket);
        receivers_.erase(socket);
        for (const auto& [id, connection] : connections_) {
            // Closing a listener closes the connections it accepted. Outgoing ones have `none` as
            // their listener, and without the second test closing `none` would close them all.
            // Entries stay in the map until poll, so the loop can go on.
            if (id == socket || (connection->listener() == socket && socket != SocketId::none))
                connection->close();
        }
    }

    std::vector<NetEvent> poll() override {
        if (!used_) return {};
        context_.restart();
        for (int handlers = 0; handlers < most_handlers_per_poll; ++handlers) {
            // One read can yield many small packets, so the last handler may carry the list past
            // its limit.
            if (events_.size() >= most_events_per_poll || context_.poll_one() == 0) break;
        }
        // Done after the handlers and before accepting, so that places freed in this poll can be
        // filled at once.
        std::erase_if(connections_, [](const auto& entry) { return !entry.second->usable(); });
        for (auto& [id, listener] : listeners_) accept_waiting(id, listener);
        for (auto& [id, receiver] : receivers_) receive_waiting(id, receiver);
        return std::exchange(events_, {});
    }

private:
    struct Listener {
        tcp::acceptor acceptor;
        int max_connections;
    };

    // Listeners, receivers and connections share one count, so an id is found in one of the three
    // maps at most.
    SocketId next_id() {
        used_ = true;
        return SocketId{++last_id_};
    }

    SocketId add_connection(tcp::socket socket, SocketId listener) {
        const SocketId id = next_id();
        connections_[id] = std::make_shared<Connection>(std::move(socket), id, listener, events_);
        return id;
    }

    // Takes up to one caller more than the limit per poll. Those above the limit are accepted and
    // dropped, so they see a close instead of waiting in the backlog: with a limit of 2, both
    // places filled and three callers waiting, all three are turned away.
    void accept_waiting(SocketId id, Listener& listener) {
        const auto is_its = [id](const auto& entry) { return entry.second->listener() == id; };
        for (int tries = 0; tries <= listener.max_connections; ++tries) {
            std::error_code error;
            tcp::socket socket = listener.acceptor.accept(error);
            // Having no one waiting is an error too, would_block, and the usual way out.
            if (error) return;
            if (std::ranges::count_if(connections_, is_its) >= listener.max_connections) continue;
            connections_[add_connection(std::move(socket), id)]->begin(Kind::accepted);
        }
    }

    void receive_waiting(SocketId id, udp::socket& receiver) {
        std::array<std::uint8_t, largest_datagram> datagram{};
        while (events_.size() < most_events_per_poll) {
            udp::endpoint sender;
            std::error_code error;
            const std::size_t size = receiver.receive_from(asio::buffer(datagram), sender, 0, error);
            if (error) return;
            events_.push_back({Kind::datagram, id, SocketId::none, sender.address().to_string(),
                               Bytes(datagram.begin(), datagram.begin() + size)});
        }
    }

    Reach reach_;
    bool used_ = false;
    int last_id_ = 0;
    std::vector<NetEvent> events_;
    // Its place among the members matters: the maps are destroyed before it, and events_ after it,
    // because handlers destroyed with the context may hold connections that refer to events_.
    asio::io_context context_{1};
    std::map<SocketId, Listener> listeners_;
    std::map<SocketId, udp::socket> receivers_;
    std::map<SocketId, std::shared_ptr<Connection>> connections_;
};

}  // namespace

std::unique_ptr<Network> make_network(Reach reach) {
    return std::make_unique<AsioNetwork>(reach);
}

bool has_network_interface() {
    bool found = false;
    for_each_interface([&](const ifaddrs& entry) {
        // Interfaces without an IP address can be listed with a link-layer one, which does not
        // count.
        found |= entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6;
    });
    return found;
}

}  // namespace vyx
