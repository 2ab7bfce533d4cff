#pragma once

#include <cstdint>
#include <string_view>

namespace vyx::server {

/// Whether the bytes are one whole PNG, no side larger than `max_side`: cheap to decode, every chunk sound,
/// every pixel decoded, and nothing after its end.
bool is_one_png(std::string_view bytes, std::uint32_t max_side);

}  // namespace vyx::server
