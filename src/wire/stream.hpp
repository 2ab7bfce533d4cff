#pragma once

// Packet boundaries on a TCP stream: each packet follows its length, a little-endian u32.

#include <cstddef>
#include <optional>

#include "wire/packet.hpp"

namespace vyx::wire {

inline constexpr std::size_t max_packet_bytes = 65535;
/// What framing adds to each packet.
inline constexpr std::size_t length_prefix_bytes = 4;

void append_framed(Bytes& stream, ByteView packet);

/// Cuts received bytes into packets, however they were split on the way.
class StreamSplitter {
public:
    void feed(ByteView received);

    /// The next whole packet, valid until the next `feed`.
    std::optional<ByteView> next();

    /// A length was over the limit: nothing after it can be trusted, so the connection is to be closed.
    bool broken() const { return broken_; }

private:
    Bytes buffer_;
    std::size_t consumed_ = 0;
    bool broken_ = false;
};

}  // namespace vyx::wire
