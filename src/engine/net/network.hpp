#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vyx {

/// Never used twice in one run.
enum class SocketId : int { none = 0 };

/// Delivered to every entity's `on_network` at the start of a frame.
struct NetEvent {
    enum class Kind {
        accepted,        ///< A listener took the new connection `socket`.
        connected,       ///< `connect` went through.
        connect_failed,  ///< It did not.
        disconnected,    ///< The other end closed, or the connection broke.
        data,            ///< One whole packet.
        datagram,
    };

    Kind kind = Kind::data;
    SocketId socket = SocketId::none;
    SocketId listener = SocketId::none;  ///< For a connection that was accepted: by which listener.
    std::string address;                 ///< The other end's.
    std::vector<std::uint8_t> bytes;
};

/// Where the game looks for its peers and services.
struct NetSettings {
    std::string service_url;  ///< Without a closing "/". Empty when there is no web service.
    std::uint16_t tcp_port = 6516;
    std::uint16_t udp_port = 6510;
};

class Network;

/// Owns a socket. Closing it first sends what is still queued; a listener takes its connections with it.
class Socket {
public:
    Socket() = default;
    Socket(Network& network, SocketId id) : network_(&network), id_(id) {}
    Socket(Socket&& other) noexcept
        : network_(other.network_), id_(std::exchange(other.id_, SocketId::none)) {}
    Socket& operator=(Socket&& other) noexcept;
    ~Socket() { close(); }

    void close();
    SocketId id() const { return id_; }
    explicit operator bool() const { return id_ != SocketId::none; }

private:
    Network* network_ = nullptr;
    SocketId id_ = SocketId::none;
};

/// TCP that keeps packet boundaries, and UDP broadcasts. No call waits for the other end.
class Network {
public:
    /// On the stream each packet follows its length, a little-endian u32 of at most this.
    static constexpr std::size_t max_packet_size = 65535;

    virtual ~Network() = default;

    /// Empty when the port cannot be had. Connections beyond the limit are closed at once.
    virtual Socket listen(std::uint16_t port, int max_connections) = 0;
    /// Ends in a `connected` or `connect_failed` event; packets sent meanwhile wait for it.
    virtual Socket connect(std::string_view host, std::uint16_t port) = 0;
    /// False when the socket is not open or the packet too long. A peer that stops reading is disconnected.
    virtual bool send(SocketId socket, const std::vector<std::uint8_t>& packet) = 0;
    /// Receives the datagrams sent to a port, which several games on one machine may share.
    virtual Socket receive_broadcasts(std::uint16_t port) = 0;
    virtual bool broadcast(std::uint16_t port, const std::vector<std::uint8_t>& datagram) = 0;
    /// Raises no event on this side.
    virtual void close(SocketId socket) = 0;

    /// What has happened since the last call.
    virtual std::vector<NetEvent> poll() = 0;
};

Network& network();
const NetSettings& net_settings();

}  // namespace vyx
