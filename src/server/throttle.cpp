#include "server/throttle.hpp"

#include <algorithm>

#include <arpa/inet.h>
#include <fmt/format.h>

namespace vyx::server {

bool Throttle::admits(const std::string& client, Clock::time_point now) {
    const std::scoped_lock lock(mutex_);
    Clock::time_point& forgiven = forgiven_at(client, now);
    if (forgiven - now > (free_tries_ - 1) * cost_) return false;
    forgiven += cost_;
    return true;
}

void Throttle::count(const std::string& client, Clock::time_point now) {
    const std::scoped_lock lock(mutex_);
    forgiven_at(client, now) += cost_;
}

void Throttle::forgive(const std::string& client) {
    const std::scoped_lock lock(mutex_);
    const auto found = forgiven_at_.find(client);
    if (found != forgiven_at_.end()) found->second -= cost_;
}

Clock::duration Throttle::owed(const std::string& client, Clock::time_point now) {
    const std::scoped_lock lock(mutex_);
    forget_the_forgiven(now);
    const auto found = forgiven_at_.find(client);
    return found == forgiven_at_.end() ? Clock::duration{} : std::max(found->second - now, Clock::duration{});
}

Clock::time_point& Throttle::forgiven_at(const std::string& client, Clock::time_point now) {
    forget_the_forgiven(now);
    Clock::time_point& forgiven = forgiven_at_[client];
    forgiven = std::max(forgiven, now);
    return forgiven;
}

void Throttle::forget_the_forgiven(Clock::time_point now) {
    if (now < next_pruning_) return;
    std::erase_if(forgiven_at_, [now](const auto& entry) { return entry.second <= now; });
    next_pruning_ = now + cost_;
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

std::string network_key(std::string_view client) {
    constexpr std::string_view subscriber = "/64";
    char written[INET6_ADDRSTRLEN] = {};
    if (client.ends_with(subscriber)) {
        const std::string text(client.substr(0, client.size() - subscriber.size()));
        in6_addr bytes{};
        if (inet_pton(AF_INET6, text.c_str(), &bytes) != 1) return std::string(client);
        bytes.s6_addr[7] = 0;
        inet_ntop(AF_INET6, &bytes, written, sizeof written);
        return fmt::format("{}/56", written);
    }
    std::string text(client);
    in_addr bytes{};
    if (inet_pton(AF_INET, text.c_str(), &bytes) != 1) return text;
    bytes.s_addr &= htonl(0xffffff00U);
    inet_ntop(AF_INET, &bytes, written, sizeof written);
    return fmt::format("{}/24", written);
}

}  // namespace vyx::server
