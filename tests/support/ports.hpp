#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <random>
#include <set>
#include <stdexcept>

#include <fcntl.h>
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

/// Keeps the port for this program until it ends, against every other test program on the machine: each
/// holds a lock on the port's byte of one shared file, which the system lets go when the program ends,
/// however it ends. False if another program holds it, or this one has it already.
inline bool reserve(std::uint16_t port) {
    static std::mutex guard;
    static std::set<std::uint16_t> ours;
    // Kept open for good: closing any copy of it would let go of every port that this program holds.
    static const int shared = [] {
        const auto path = std::filesystem::temp_directory_path() / "vyx-revenax-test-ports";
        return open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    }();
    const std::scoped_lock lock(guard);
    if (shared < 0) throw std::runtime_error("no file for the test ports");
    if (ours.contains(port)) return false;
    struct flock byte {};
    byte.l_type = F_WRLCK;
    byte.l_whence = SEEK_SET;
    byte.l_start = port;
    byte.l_len = 1;
    if (fcntl(shared, F_SETLK, &byte) != 0) return false;
    ours.insert(port);
    return true;
}

}  // namespace port_detail

/// A port that nobody is using just now, for both TCP and UDP, and that no other test program is given
/// while this one runs. It is drawn from below the range that the system hands out to outgoing
/// connections, so that a connection made by a test running beside this one cannot take it before the
/// game listens on it.
inline std::uint16_t free_port() {
    constexpr std::uint16_t lowest = 20'000;
    constexpr std::uint16_t highest = 32'000;
    constexpr int tries = 500;
    static std::mt19937 draw{std::random_device{}()};
    std::uniform_int_distribution<int> pick(lowest, highest);
    for (int attempt = 0; attempt < tries; ++attempt) {
        const auto port = static_cast<std::uint16_t>(pick(draw));
        if (port_detail::can_bind(SOCK_STREAM, port) && port_detail::can_bind(SOCK_DGRAM, port) &&
            port_detail::reserve(port))
            return port;
    }
    throw std::runtime_error("no port is free");
}

}  // namespace vyx
