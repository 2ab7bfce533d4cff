#include "server/web/http_reader.hpp"

#include <exception>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "wire/web_replies.hpp"

namespace vyx::server {

// `process_request` is protected, and its parameters differ in later releases: check the call below against
// a new release before raising this.
static_assert(std::string_view(CPPHTTPLIB_VERSION).starts_with("0.11."),
              "RequestReader::answer calls process_request as cpp-httplib 0.11 declares it");

RequestReader::RequestReader(HandlerWithResponse on_headers, HandlerWithContentReader on_post) {
    set_pre_routing_handler(std::move(on_headers));
    // Whatever a handler lets through is a failure of ours, and tells the client nothing of it.
    set_exception_handler(
        [](const httplib::Request&, httplib::Response& response, std::exception_ptr failure) {
            try {
                std::rethrow_exception(std::move(failure));
            } catch (const std::exception& error) {
                fmt::print(stderr, "vyx-server: a request failed: {}\n", error.what());
            } catch (...) {
                fmt::print(stderr, "vyx-server: a request failed\n");
            }
            response.status = 500;
            response.set_content(std::string(wire::refusal), "text/plain");
        });
    Post(".*", std::move(on_post));
}

void RequestReader::answer(httplib::Stream& stream) {
    bool closed = false;
    process_request(stream, true, closed, nullptr);
}

}  // namespace vyx::server
