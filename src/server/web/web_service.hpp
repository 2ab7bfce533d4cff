#pragma once

#include <memory>
#include <string>

#include "server/connection_budget.hpp"

namespace vyx::server {

class Database;
class Relay;

/// Serves the endpoints over HTTP, on threads of its own, for as long as it exists.
class WebService {
public:
    /// Port 0 takes a free one. `relay` may be null. Its connections count against the budget, which it
    /// may share with the relay. Throws `std::runtime_error` if it cannot listen.
    WebService(Database& database, const Relay* relay, const std::string& address, int port,
               std::shared_ptr<ConnectionBudget> budget = std::make_shared<ConnectionBudget>());
    /// Takes no more calls, and gives the requests under way a moment to finish.
    ~WebService();

    int port() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace vyx::server
