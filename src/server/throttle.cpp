#include "server/throttle.hpp"

#include <algorithm>

#include <arpa/inet.h>
#include <fmt/format.h>

namespace vyx::server {

bool Throttle::admits(const std::string& client, Clock::time_point now) {
    const std::scoped_lock lock(mutex_);
    if (now >= next_pruning_) {
        std::erase_if(forgiven_at_, [now](const auto& entry) { return entry.second <= now; });
        next_pruning_ = now + cost_;
    }
    Clock::time_point& forgiven_at = forgiven_at_[client];
    forgiven_at = std::max(forgiven_at, now);
    if (forgiven_at - now > (free_tries_ - 1) * cost_) return false;
    forgiven_at += cost_;
    return true;
}

void Throttle::forgive(const std::string& client) {
    const std::scoped_lock lock(mutex_);
    const auto found = forgiven_at_.find(client);
    if (found != forgiven_at_.end()) found->second -= cost_;
}

std::string client_key(std::string_view address) {
    std::string text(address);
    in6_addr bytes{};
    if (inet_pton(AF_INET6, text.c_str(), &bytes) != 1) return text;

    char written[INET6_ADDRSTRLEN] = {};
    if (IN6_IS_ADDR_V4MAPPED(&bytes)) {
        inet_ntop(AF_INET, &bytes.s6_addr[12], written, sizeof written);
        return written;
    }
    std::fill(std::begin(bytes.s6_addr) + 8, std::end(bytes.s6_addr), 0);
    inet_ntop(AF_INET6, &bytes, written, sizeof written);
    return fmt::format("{}/64", written);
}

}  // namespace vyx::server
