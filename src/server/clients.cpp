/*
 * Turns callers' addresses into the keys that limits count by. What client_key returns is what
 * network_key takes, which tells IPv6 clients by the /64 ending that client_key wrote. No function
 * here keeps any state.
 */
#include "server/clients.hpp"

#include <algorithm>
#include <iterator>

#include <arpa/inet.h>
#include <fmt/format.h>

namespace vyx::server {

bool is_local_proxy(std::string_view address) {
    return address == "127.0.0.1" || address == "::1" || address == "::ffff:127.0.0.1";
}

bool is_loopback(std::string_view address) {
    const std::string text(address);
    // In an IPv4-mapped address the IPv4 part starts at byte 12, so this one byte decides for the
    // whole loopback block.
    if (in6_addr bytes{}; inet_pton(AF_INET6, text.c_str(), &bytes) == 1)
        return IN6_IS_ADDR_LOOPBACK(&bytes) || (IN6_IS_ADDR_V4MAPPED(&bytes) && bytes.s6_addr[12] == 127);
    in_addr bytes{};
    return inet_pton(AF_INET, text.c_str(), &bytes) == 1 && ntohl(bytes.s_addr) >> 24 == 127;
}

std::string caller_address(std::string_view peer, std::string_view forwarded_for) {
    if (forwarded_for.empty() || !is_local_proxy(peer)) return std::string(peer);
    // Either a comma or a space ends the search, so "a, b" gives "b", and a value with neither is
    // taken from its start. The length is capped, so an overlong header cannot become an overlong
    // address.
    const std::size_t last = forwarded_for.find_last_of(", ");
    return std::string(forwarded_for.substr(last == forwarded_for.npos ? 0 : last + 1, INET6_ADDRSTRLEN));
}

std::string client_key(std::string_view address) {
    std::string text(address);
    in6_addr bytes{};
    if (inet_pton(AF_INET6, text.c_str(), &bytes) != 1) return text;

    char written[INET6_ADDRSTRLEN] = {};
    // Written as plain IPv4, so that a caller has the same key whether it came over an IPv4 or an
    // IPv6 socket.
    if (IN6_IS_ADDR_V4MAPPED(&bytes)) {
        inet_ntop(AF_INET, &bytes.s6_addr[12], written, sizeof written);
        return written;
    }
    // The first eight bytes are the /64; clearing the rest gives all addresses within it one key.
    std::fill(std::begin(bytes.s6_addr) + 8, std::end(bytes.s6_addr), 0);
    inet_ntop(AF_INET6, &bytes, written, sizeof written);
    return fmt::format("{}/64", written);
}

std::string network_key(std::string_view client) {
    constexpr std::string_view subscriber = "/64";
    char written[INET6_ADDRSTRLEN] = {};
    if (client.ends_with(subscriber)) {
        const std::string text(client.substr(0, client.size() - subscriber.size()));
        in6_addr bytes{};
        if (inet_pton(AF_INET6, text.c_str(), &bytes) != 1) return "";
        std::fill(std::begin(bytes.s6_addr) + 6, std::end(bytes.s6_addr), 0);
        return fmt::format("{}/48", inet_ntop(AF_INET6, &bytes, written, sizeof written));
    }
    const std::string text(client);
    in_addr bytes{};
    if (inet_pton(AF_INET, text.c_str(), &bytes) != 1) return "";
    // The address is in network byte order, so the mask is converted too. It clears the last of
    // the four numbers.
    bytes.s_addr &= htonl(0xffffff00U);
    // The ending keeps a network's key apart from its clients' keys, so both can be kept in one
    // map, as DailyShares does.
    return fmt::format("{}/24", inet_ntop(AF_INET, &bytes, written, sizeof written));
}

}  // namespace vyx::server
