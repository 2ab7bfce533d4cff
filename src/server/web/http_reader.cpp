#include "server/web/http_reader.hpp"

#include <string_view>

namespace vyx::server {

// `process_request` is protected, and its parameters differ in later releases: check the call below against
// a new release before raising this.
static_assert(std::string_view(CPPHTTPLIB_VERSION).starts_with("0.11."),
              "RequestReader::answer calls process_request as cpp-httplib 0.11 declares it");

RequestReader::RequestReader(HandlerWithResponse on_headers, HandlerWithContentReader on_post) {
    set_pre_routing_handler(std::move(on_headers));
    Post(".*", std::move(on_post));
}

void RequestReader::answer(httplib::Stream& stream) {
    bool closed = false;
    process_request(stream, true, closed, nullptr);
}

}  // namespace vyx::server
