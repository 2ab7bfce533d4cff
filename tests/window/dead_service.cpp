/*
 * Binds a loopback listener and hands it to a thread that accepts, counts and closes connections
 * until the destructor stops it.
 */
#include "window/dead_service.hpp"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vyx {

std::unique_ptr<DeadService> DeadService::open(std::uint16_t port) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (listener < 0) return nullptr;
    if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, SOMAXCONN) != 0) {
        close(listener);
        return nullptr;
    }
    return std::unique_ptr<DeadService>(new DeadService(listener, port));
}

// `server_` is declared last, so the flag and the counter that its thread uses are initialised
// before it starts.
DeadService::DeadService(int listener, std::uint16_t port)
    : listener_(listener), port_(port), server_([this] { serve(); }) {}

DeadService::~DeadService() {
    stopping_ = true;
    // The join comes before the close, so that the thread cannot poll a closed descriptor; the
    // poll's 20 ms timeout lets it notice the flag.
    server_.join();
    close(listener_);
}

void DeadService::serve() {
    constexpr int poll_period_ms = 20;
    while (!stopping_) {
        pollfd waiting{.fd = listener_, .events = POLLIN, .revents = 0};
        if (poll(&waiting, 1, poll_period_ms) <= 0) continue;
        if (const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC); connection >= 0) {
            ++connections_;
            close(connection);
        }
    }
}

}  // namespace vyx
