#pragma once

#include <functional>
#include <vector>

#include "server/web/codes.hpp"
#include "server/web/shared_maps.hpp"

namespace vyx::server {

class Relay;

struct Reply {
    int status = 200;
    std::string body;
    std::string content_type = "text/plain; charset=utf-8";
};

/// Every address that the game asks for, and who answers it. Knows nothing of sockets.
class Endpoints {
public:
    Endpoints(Database& database, const Relay* relay);

    /// How large a POST to this path, "/" and all, may be: 0 where none is taken.
    static std::size_t body_limit(std::string_view http_path);

    Reply handle(const Request& request);

private:
    enum class Method { get, post, either };

    struct Route {
        Method method;
        std::string_view path;
        std::string_view act;  ///< The value of the `act` key, on the paths that have one.
        std::function<std::string(const Request&)> handler;
    };

    std::vector<Route> make_routes(Database& database, const Relay* relay);
    Reply map_icon(std::string_view file_name);

    Accounts accounts_;
    Codes codes_;
    SharedMaps maps_;
    std::vector<Route> routes_;
};

}  // namespace vyx::server
