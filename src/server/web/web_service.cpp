#include "server/web/web_service.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>

#include <fmt/format.h>
#include <httplib.h>

#include "server/clients.hpp"
#include "server/web/doorway.hpp"
#include "server/web/endpoints.hpp"
#include "server/web/http_reader.hpp"

namespace vyx::server {
namespace {

/// The peer's address or, behind a proxy on this machine, the address that the proxy saw.
std::string address_of(const httplib::Request& http) {
    const std::size_t headers = http.get_header_value_count("X-Forwarded-For");
    return caller_address(http.remote_addr,
                          headers == 0 ? "" : http.get_header_value("X-Forwarded-For", headers - 1));
}

Request to_request(const httplib::Request& http, std::string_view body) {
    const std::size_t mark = http.target.find('?');
    const std::string query = mark == std::string::npos ? "" : http.target.substr(mark + 1);
    return {.is_post = http.method == "POST",
            .path = http.path,
            .fields = wire::decode_form(fmt::format("{}&{}", query, body)),
            .client = client_key(address_of(http))};
}

/// As the library tells a form of files, which no endpoint takes.
bool is_multipart(std::string_view content_type) {
    constexpr std::string_view multipart = "multipart/form-data";
    return content_type.size() >= multipart.size() &&
           std::ranges::equal(
               content_type.substr(0, multipart.size()), multipart,
               [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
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

/// Lets the library read and answer the request of a connection that the doorway has let in.
class VisitStream final : public httplib::Stream {
public:
    explicit VisitStream(Visit& visit) : visit_(visit) {}

    bool is_readable() const override { return visit_.can_read(); }
    bool is_writable() const override { return visit_.can_write(); }
    ssize_t read(char* bytes, std::size_t size) override { return visit_.read(bytes, size); }
    ssize_t write(const char* bytes, std::size_t size) override { return visit_.write(bytes, size); }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = visit_.peer();
        port = 0;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip.clear();
        port = 0;
    }
    socket_t socket() const override { return visit_.handle(); }

private:
    Visit& visit_;
};

}  // namespace

class WebService::Listener {
public:
    Listener(Database& database, const Relay* relay, const std::string& address, int port,
             std::shared_ptr<ConnectionBudget> budget)
        : endpoints_(database, relay),
          reader_(std::bind_front(&Listener::on_headers, this), std::bind_front(&Listener::on_post, this)),
          // Last: it serves at once, and only a whole service may be asked.
          doorway_(address, port, std::bind_front(&Listener::answer, this), &Listener::body_limit, {},
                   std::move(budget)) {}

    int port() const { return doorway_.port(); }

private:
    using Outcome = httplib::Server::HandlerResponse;

    void answer(Visit& visit) {
        VisitStream stream(visit);
        reader_.answer(stream);
    }

    /// Only an expected POST has its body read.
    static std::size_t body_limit(const Doorway::Head& head) {
        if (head.method != "POST" || is_multipart(head.content_type)) return 0;
        return Endpoints::body_limit(head.path);
    }

    /// Answers everything but an expected POST at once, so that no other body is ever read.
    Outcome on_headers(const httplib::Request& http, httplib::Response& response) {
        // The library would copy the reply once for each range asked for, thousands of times if need be.
        const_cast<httplib::Request&>(http).ranges.clear();
        if (http.method == "POST" && Endpoints::body_limit(http.path) > 0 && !http.is_multipart_form_data()) {
            return Outcome::Unhandled;
        }
        send(response, http.method == "GET" ? handle(http, "") : Reply{.status = 405, .body = refusal});
        return Outcome::Handled;
    }

    void on_post(const httplib::Request& http, httplib::Response& response,
                 const httplib::ContentReader& read) {
        const std::optional<std::string> body = read_form_body(read, Endpoints::body_limit(http.path));
        send(response, body ? handle(http, *body) : Reply{.body = refusal});
    }

    /// Requests carry passwords, so the log gets the failure and nothing of the request.
    Reply handle(const httplib::Request& http, std::string_view body) {
        try {
            return endpoints_.handle(to_request(http, body));
        } catch (const std::exception& error) {
            fmt::print(stderr, "vyx-server: a request failed: {}\n", error.what());
            return {.status = 500, .body = refusal};
        }
    }

    Endpoints endpoints_;
    RequestReader reader_;
    Doorway doorway_;
};

WebService::WebService(Database& database, const Relay* relay, const std::string& address, int port,
                       std::shared_ptr<ConnectionBudget> budget)
    : listener_(std::make_unique<Listener>(database, relay, address, port, std::move(budget))) {}

WebService::~WebService() = default;

int WebService::port() const {
    return listener_->port();
}

}  // namespace vyx::server
