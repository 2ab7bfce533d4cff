#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vyx::wire {

/// What a decoder may be made to do for one PNG.
inline constexpr std::size_t max_png_chunks = 4096;
inline constexpr std::size_t max_png_ancillary_chunks = 64;
/// Deflate blocks in all its compressed streams together: each costs a decoder new tables, whatever it holds.
inline constexpr std::size_t max_png_deflate_blocks = 4096;
/// What compressed text and colour profiles may inflate to, all of them together.
inline constexpr std::size_t max_png_metadata_bytes = 256 * 1024;

inline constexpr std::string_view png_signature{"\x89PNG\r\n\x1a\n", 8};

/// Whether the bytes begin as a PNG does. That tells nothing of what decoding them costs.
inline bool begins_as_png(std::string_view bytes) {
    return bytes.starts_with(png_signature);
}

/// How far a walk through a PNG went, and what it took.
struct PngWalk {
    bool cheap = false;        ///< It reached the end, and every bound held.
    std::size_t chunks = 0;    ///< Chunks read.
    std::size_t inflated = 0;  ///< Bytes inflated, of image data and metadata alike.
};

/// Walks a PNG's chunks and inflates what a decoder would, to tell whether decoding it is cheap: no side
/// above `max_side`, no more chunks or deflate blocks than the bounds above, image data that inflates to no
/// more than its rows need and little compressed metadata. It stops at the first bound passed, so the walk
/// itself is as cheap. That the pixels and checksums are sound is the decoder's to find out.
PngWalk walk_png(std::string_view bytes, std::uint32_t max_side);

inline bool is_cheap_png(std::string_view bytes, std::uint32_t max_side) {
    return walk_png(bytes, max_side).cheap;
}

}  // namespace vyx::wire
