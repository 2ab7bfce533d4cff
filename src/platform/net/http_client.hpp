#pragma once

#include <chrono>
#include <memory>

#include "engine/net/http.hpp"

namespace vyx {

/// How long a request may go with nothing moving either way before the game gives it up: while it connects,
/// sends, waits for the answer or takes it in. A request that keeps moving, however slowly, is waited for.
inline constexpr std::chrono::milliseconds http_patience = std::chrono::seconds(15);

/// Speaks http and https, follows no redirects, and fails a request that has stood still for `patience` or
/// whose reply is out of all proportion.
std::unique_ptr<Http> make_http_client(std::chrono::milliseconds patience = http_patience);

}  // namespace vyx
