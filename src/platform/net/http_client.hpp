#pragma once

#include <chrono>
#include <memory>

#include "engine/net/http.hpp"

namespace vyx {

/// Speaks http and https, follows no redirects, and fails a request that takes longer than `limit` or whose
/// reply is out of all proportion.
std::unique_ptr<Http> make_http_client(std::chrono::milliseconds limit = std::chrono::seconds(15));

}  // namespace vyx
