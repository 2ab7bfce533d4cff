#pragma once

#include <memory>
#include <string>

namespace vyx::server {

class Database;
class Relay;

/// Serves the endpoints over HTTP, on threads of its own, for as long as it exists.
class WebService {
public:
    /// Port 0 takes a free one. `relay` may be null. Throws `std::runtime_error` if it cannot listen.
    WebService(Database& database, const Relay* relay, const std::string& address, int port);
    /// Finishes the requests under way.
    ~WebService();

    int port() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace vyx::server
