#pragma once

#include <httplib.h>

namespace vyx::server {

/// The library's parser and router without its sockets: reads a request from a stream and answers it. The
/// one place that leans on the library's insides, written for cpp-httplib 0.11.
class RequestReader final : private httplib::Server {
public:
    /// `on_headers` sees every request once its head is read; `on_post` reads the bodies that it leaves.
    RequestReader(HandlerWithResponse on_headers, HandlerWithContentReader on_post);

    /// One request a connection, so that no client holds a worker for long.
    void answer(httplib::Stream& stream);
};

}  // namespace vyx::server
