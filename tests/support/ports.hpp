#pragma once

#include <cstdint>
#include <random>
#include <stdexcept>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vyx {

namespace port_detail {

/// Whether a socket of this type can be bound to the port on every address just now.
inline bool can_bind(int type, std::uint16_t port) {
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_ANY)}};
    const int probe = socket(AF_INET, type, 0);
    const bool bound =
        probe >= 0 && bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (probe >= 0) close(probe);
    return bound;
}

}  // namespace port_detail

/// A port that nobody is using just now, for both TCP and UDP. It is drawn from below the
/// range that the system hands out to outgoing connections, so that a connection made by a test
/// running beside this one cannot take it before the game listens on it.
inline std::uint16_t free_port() {
    constexpr std::uint16_t lowest = 20'000;
    constexpr std::uint16_t highest = 32'000;
    constexpr int tries = 500;
    static std::mt19937 draw{std::random_device{}()};
    std::uniform_int_distribution<int> pick(lowest, highest);
    for (int attempt = 0; attempt < tries; ++attempt) {
        const auto port = static_cast<std::uint16_t>(pick(draw));
        if (port_detail::can_bind(SOCK_STREAM, port) && port_detail::can_bind(SOCK_DGRAM, port)) return port;
    }
    throw std::runtime_error("no port is free");
}

}  // namespace vyx
