#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/connection_budget.hpp"
#include "server/relay/switchboard.hpp"

namespace vyx::server {

struct RelayOptions {
    /// Where players reach the relay. With a loopback address it listens there only, else on every interface.
    std::string public_address = "127.0.0.1";
    int port = wire::game_port;  ///< 0 takes a free one.
    std::size_t max_connections = 2048;
    std::size_t max_per_address = 32;  ///< Not applied to this machine's own.
    std::size_t max_queued_bytes = wire::timing::relay_queue_bytes;
    /// A peer that sends faster is read no faster. A busy host sends about a hundredth of this.
    std::size_t max_bytes_per_second = 320 * 1024;
    Patience patience;
    /// Shared with the web service of the same process. A player for whom it has no room is refused.
    std::shared_ptr<ConnectionBudget> budget = std::make_shared<ConnectionBudget>();
};

/// Carries online games between hosts and joiners, on one thread of its own, for as long as it exists.
class Relay {
public:
    /// Throws `std::runtime_error` if it cannot listen.
    explicit Relay(RelayOptions options);
    ~Relay();

    const std::string& public_address() const;
    int port() const;

    /// Whether another full game would fit.
    bool has_room() const;
    /// Newest first.
    std::vector<OpenGame> open_games() const;

private:
    class Loop;
    std::unique_ptr<Loop> loop_;
};

/// Lets this process open as many sockets as the system allows it; the usual default is too few for a relay.
void raise_open_file_limit();

}  // namespace vyx::server
