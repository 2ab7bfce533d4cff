/*
 * Hands a socket's ownership on, clearing the id before the network is told to close it.
 */
#include "engine/net/network.hpp"

namespace vyx {

Socket& Socket::operator=(Socket&& other) noexcept {
    if (this == &other) return *this;
    close();
    network_ = other.network_;
    id_ = std::exchange(other.id_, SocketId::none);
    return *this;
}

void Socket::close() {
    if (*this) network_->close(std::exchange(id_, SocketId::none));
}

}  // namespace vyx
