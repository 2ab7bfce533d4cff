/*
 * Frames packets onto a byte stream and cuts them out again. On the receiving side, `next` is to
 * be called until it returns nothing before `feed` adds more bytes.
 */
#include "wire/stream.hpp"

namespace vyx::wire {

void append_framed(Bytes& stream, ByteView packet) {
    for (std::size_t i = 0; i < length_prefix_bytes; ++i)
        stream.push_back(static_cast<std::uint8_t>(packet.size() >> 8 * i));
    stream.insert(stream.end(), packet.begin(), packet.end());
}

void StreamSplitter::feed(ByteView received) {
    if (broken_) return;
    // Packets already handed out are erased only now, since their views point into this buffer.
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(consumed_));
    consumed_ = 0;
    buffer_.insert(buffer_.end(), received.begin(), received.end());
}

std::optional<ByteView> StreamSplitter::next() {
    const ByteView rest = ByteView(buffer_).subspan(consumed_);
    if (rest.size() < length_prefix_bytes) return std::nullopt;

    std::size_t length = 0;
    for (std::size_t i = 0; i < length_prefix_bytes; ++i) length |= std::size_t{rest[i]} << 8 * i;
    // Tested before the size of the rest, so an oversized length is refused without waiting for
    // its body.
    broken_ = length > max_packet_bytes;
    if (broken_ || rest.size() < length_prefix_bytes + length) return std::nullopt;

    consumed_ += length_prefix_bytes + length;
    return rest.subspan(length_prefix_bytes, length);
}

}  // namespace vyx::wire
