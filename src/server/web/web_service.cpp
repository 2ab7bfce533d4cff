#include "server/web/web_service.hpp"

#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "server/web/endpoints.hpp"

namespace vyx::server {
namespace {

constexpr std::size_t worker_threads = 32;

/// The peer's address or, behind a proxy on this machine, the address that the proxy saw.
std::string client_of(const httplib::Request& http) {
    const std::size_t headers = http.get_header_value_count("X-Forwarded-For");
    if (headers == 0 || (http.remote_addr != "127.0.0.1" && http.remote_addr != "::1"))
        return http.remote_addr;
    const std::string hops = http.get_header_value("X-Forwarded-For", headers - 1);
    return hops.substr(hops.find_last_of(", ") + 1, INET6_ADDRSTRLEN);
}

Request to_request(const httplib::Request& http, std::string_view body) {
    const std::size_t mark = http.target.find('?');
    const std::string query = mark == std::string::npos ? "" : http.target.substr(mark + 1);
    return {.is_post = http.method == "POST",
            .path = http.path,
            .fields = wire::decode_form(fmt::format("{}&{}", query, body)),
            .client = client_of(http)};
}

void send(httplib::Response& response, const Reply& reply) {
    response.status = reply.status;
    response.set_content(reply.body, reply.content_type);
}

/// Counts for itself, since the library's limit does not hold for chunked bodies. A form has only a few
/// fields.
std::optional<std::string> read_form_body(const httplib::ContentReader& read, std::size_t limit) {
    constexpr std::ptrdiff_t max_fields = 16;
    std::string body;
    const bool whole = read([&](const char* bytes, std::size_t size) {
        body.append(bytes, size);
        return body.size() <= limit;
    });
    if (!whole || std::ranges::count(body, '&') >= max_fields) return std::nullopt;
    return body;
}

}  // namespace

class WebService::Listener {
public:
    Listener(Database& database, const Relay* relay, const std::string& address, int port)
        : endpoints_(database, relay) {
        // One request a connection, so that an idle client holds no thread.
        http_.set_keep_alive_max_count(1);
        http_.set_tcp_nodelay(true);
        http_.new_task_queue = [] { return new httplib::ThreadPool(worker_threads); };
        http_.set_pre_routing_handler(std::bind_front(&Listener::on_headers, this));
        http_.Post(".*",
                   httplib::Server::HandlerWithContentReader(std::bind_front(&Listener::on_post, this)));
        bind(address, port);

        thread_ = std::jthread([this] { http_.listen_after_bind(); });
        // A stop that came before the start would be lost.
        while (!http_.is_running()) std::this_thread::yield();
    }

    ~Listener() { http_.stop(); }

    int port() const { return port_; }

private:
    using Outcome = httplib::Server::HandlerResponse;

    void bind(const std::string& address, int port) {
        // The library's own options would let a second server share the port unnoticed.
        http_.set_socket_options([this](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            socket_ = socket;
        });
        port_ = port == 0 ? http_.bind_to_any_port(address) : http_.bind_to_port(address, port) ? port : -1;
        if (port_ < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", address, port));
        // Its backlog of five is less than the previews that one map browser asks for at once.
        listen(socket_, SOMAXCONN);
    }

    /// Answers everything but an expected POST at once, so that no other body is ever read.
    Outcome on_headers(const httplib::Request& http, httplib::Response& response) {
        // The library would copy the reply once for each range asked for, thousands of times if need be.
        const_cast<httplib::Request&>(http).ranges.clear();
        if (http.method == "POST" && Endpoints::body_limit(http.path) > 0 && !http.is_multipart_form_data()) {
            return Outcome::Unhandled;
        }
        send(response,
             http.method == "GET" ? handle(to_request(http, "")) : Reply{.status = 405, .body = refusal});
        return Outcome::Handled;
    }

    void on_post(const httplib::Request& http, httplib::Response& response,
                 const httplib::ContentReader& read) {
        const std::optional<std::string> body = read_form_body(read, Endpoints::body_limit(http.path));
        send(response, body ? handle(to_request(http, *body)) : Reply{.body = refusal});
    }

    /// Requests carry passwords, so the log gets the failure and nothing of the request.
    Reply handle(const Request& request) {
        try {
            return endpoints_.handle(request);
        } catch (const std::exception& error) {
            fmt::print(stderr, "vyx-server: a request failed: {}\n", error.what());
            return {.status = 500, .body = refusal};
        }
    }

    Endpoints endpoints_;
    httplib::Server http_;
    socket_t socket_ = INVALID_SOCKET;
    int port_ = 0;
    std::jthread thread_;
};

WebService::WebService(Database& database, const Relay* relay, const std::string& address, int port)
    : listener_(std::make_unique<Listener>(database, relay, address, port)) {}

WebService::~WebService() = default;

int WebService::port() const {
    return listener_->port();
}

}  // namespace vyx::server
