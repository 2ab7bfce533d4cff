#pragma once

// How the server names whoever calls it, for every limit that it keeps: the relay's and the web service's
// alike count a client by its address key and by its network, as these say.

#include <string>
#include <string_view>

namespace vyx::server {

/// Whether the address is where the proxy in front of the web service stands: 127.0.0.1 or ::1, also as an
/// IPv4 address on an IPv6 socket writes it. Its connections are bounded by the proxy, and only it is
/// believed when it names its client.
bool is_local_proxy(std::string_view address);

/// Whether the address is any of this machine's own: 127.0.0.0/8 or ::1. The relay, which no proxy stands
/// before, bounds no such caller's connections.
bool is_loopback(std::string_view address);

/// The address that a request comes from: the peer's own, or, when the peer is this machine's proxy, the last
/// one in its X-Forwarded-For, which the proxy wrote itself. `forwarded_for` is that header's last value,
/// empty when there is none.
std::string caller_address(std::string_view peer, std::string_view forwarded_for);

/// Whom an address belongs to, for counting: an IPv4 address stands for itself, an IPv6 one for its /64
/// network, which is what one subscriber gets. Anything else stands for itself.
std::string client_key(std::string_view address);

/// The network around a `client_key` that one owner may well hold whole: an IPv4 address's /24, an IPv6
/// /64's /48, as a subscriber, a rented server or a free tunnel may get. Every limit that counts networks
/// counts these. Empty for a client that is no address.
std::string network_key(std::string_view client);

}  // namespace vyx::server
