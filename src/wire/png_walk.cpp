#include "wire/png_walk.hpp"

#include <algorithm>
#include <array>
#include <optional>

#define ZLIB_CONST
#include <zlib.h>

namespace vyx::wire {
namespace {

constexpr std::size_t chunk_frame_bytes = 12;  ///< Length, type and checksum.

std::uint32_t big_endian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

struct Chunk {
    std::string_view type;
    std::string_view data;
};

/// Takes the next chunk off the bytes, unless they are cut short of it.
std::optional<Chunk> next_chunk(std::string_view& bytes) {
    if (bytes.size() < chunk_frame_bytes) return std::nullopt;
    const std::size_t length = big_endian(bytes);
    if (length > bytes.size() - chunk_frame_bytes) return std::nullopt;
    const Chunk chunk{bytes.substr(4, 4), bytes.substr(8, length)};
    bytes.remove_prefix(chunk_frame_bytes + length);
    return chunk;
}

/// How many samples make a pixel of the colour type, at a depth that the type allows; 0 for any other pair.
int channels_of(int colour_type, int depth) {
    const bool sixteen_or_eight = depth == 8 || depth == 16;
    const bool up_to_eight = depth == 1 || depth == 2 || depth == 4 || depth == 8;
    switch (colour_type) {
        case 0: return up_to_eight || depth == 16 ? 1 : 0;  // Grey.
        case 2: return sixteen_or_eight ? 3 : 0;            // Red, green and blue.
        case 3: return up_to_eight ? 1 : 0;                 // Palette.
        case 4: return sixteen_or_eight ? 2 : 0;            // Grey and alpha.
        case 6: return sixteen_or_eight ? 4 : 0;            // Colour and alpha.
        default: return 0;
    }
}

/// Where the seven passes of an interlaced image start their columns and rows, and how far apart they lie.
struct Pass {
    std::size_t left, across, top, down;
};
constexpr std::array<Pass, 7> interlace_passes{{
    {0, 8, 0, 8},
    {4, 8, 0, 8},
    {0, 4, 4, 8},
    {2, 4, 0, 4},
    {0, 2, 2, 4},
    {1, 2, 0, 2},
    {0, 1, 1, 2},
}};

std::size_t samples_across(std::size_t size, std::size_t start, std::size_t step) {
    return size > start ? (size - start + step - 1) / step : 0;
}

/// What the image's rows inflate to, each with its filter byte; 0 for a header that is not a sound one.
std::size_t image_bytes(std::string_view header, std::uint32_t max_side) {
    if (header.size() != 13) return 0;
    const std::size_t width = big_endian(header);
    const std::size_t height = big_endian(header.substr(4));
    const auto field = [header](std::size_t at) { return static_cast<unsigned char>(header[at]); };
    const int depth = field(8);
    const auto bits = static_cast<std::size_t>(channels_of(field(9), depth)) * depth;
    const int interlace = field(12);
    if (width == 0 || height == 0 || std::max(width, height) > max_side || bits == 0 || interlace > 1)
        return 0;

    const auto rows = [&](const Pass& pass) {
        const std::size_t columns = samples_across(width, pass.left, pass.across);
        return columns == 0 ? 0
                            : samples_across(height, pass.top, pass.down) * (1 + (columns * bits + 7) / 8);
    };
    if (interlace == 0) return rows({0, 1, 0, 1});
    std::size_t bytes = 0;
    for (const Pass& pass : interlace_passes) bytes += rows(pass);
    return bytes;
}

/// Where a chunk's compressed text or profile starts; empty for a chunk that holds none.
std::string_view compressed_part(const Chunk& chunk) {
    const std::size_t keyword_end = chunk.data.find('\0');
    if (keyword_end == std::string_view::npos) return {};
    std::string_view after = chunk.data.substr(keyword_end + 1);
    // A compression method follows the keyword; international text says first whether it is compressed.
    if (chunk.type == "zTXt" || chunk.type == "iCCP")
        return after.substr(std::min<std::size_t>(after.size(), 1));
    if (chunk.type != "iTXt" || !after.starts_with('\1') || after.size() < 2) return {};
    after.remove_prefix(2);
    for (int field = 0; field < 2; ++field) {  // The language tag and the translated keyword.
        const std::size_t end = after.find('\0');
        if (end == std::string_view::npos) return {};
        after.remove_prefix(end + 1);
    }
    return after;
}

/// One zlib stream, inflated into nothing.
class Inflater {
public:
    Inflater() { done_ = inflateInit(&stream_) != Z_OK; }
    ~Inflater() { inflateEnd(&stream_); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    /// Feeds it more of the stream, and tells how much that gave; nothing once it has given more than
    /// `limit` in all, or has begun a block past those left. What follows the end of the stream, or a fault
    /// in it, is not read.
    std::optional<std::size_t> feed(std::string_view input, std::size_t limit, std::size_t& blocks_left) {
        stream_.next_in = reinterpret_cast<const Bytef*>(input.data());
        stream_.avail_in = static_cast<uInt>(input.size());
        const std::size_t before = given_;
        while (!done_ && stream_.avail_in > 0 && given_ <= limit) {
            // A byte more than the limit allows is enough to know that it is passed.
            const std::size_t room = std::min(scratch_.size(), limit - given_ + 1);
            stream_.next_out = scratch_.data();
            stream_.avail_out = static_cast<uInt>(room);
            // It stops at each block's end, so that blocks of a byte or none are counted too. A block that
            // the bits already read hold whole takes no input, which inflate tells as no progress.
            const int result = inflate(&stream_, Z_BLOCK);
            given_ += room - stream_.avail_out;
            const bool between_blocks = (stream_.data_type & block_boundary) != 0;
            done_ = result != Z_OK && !(result == Z_BUF_ERROR && between_blocks);
            if (!done_ && between_blocks && blocks_left-- == 0) return std::nullopt;
        }
        if (given_ > limit) return std::nullopt;
        return given_ - before;
    }

private:
    /// Set in `data_type` where inflating stopped between blocks, or after the stream's header.
    static constexpr int block_boundary = 128;

    z_stream stream_{};
    bool done_ = false;  ///< The stream has ended, or cannot go on.
    std::size_t given_ = 0;
    std::array<Bytef, 16 * 1024> scratch_{};
};

/// Reads the chunks in their order.
class Walker {
public:
    explicit Walker(std::uint32_t max_side) : max_side_(max_side) {}

    /// Whether the walk may go on.
    bool take(const Chunk& chunk) {
        if (++walk.chunks > max_png_chunks) return false;
        if (image_bytes_ == 0) {
            image_bytes_ = chunk.type == "IHDR" ? image_bytes(chunk.data, max_side_) : 0;
            return image_bytes_ > 0;
        }
        if (chunk.type == "IDAT") return count(image_.feed(chunk.data, image_bytes_, blocks_left_));
        if ((chunk.type[0] & 0x20) != 0) return take_ancillary(chunk);  // A lower-case first letter.
        return chunk.type != "IHDR";
    }

    PngWalk walk;

private:
    bool take_ancillary(const Chunk& chunk) {
        if (++ancillary_ > max_png_ancillary_chunks) return false;
        Inflater metadata;
        const auto inflated = metadata.feed(compressed_part(chunk), metadata_left_, blocks_left_);
        if (inflated) metadata_left_ -= *inflated;
        return count(inflated);
    }

    bool count(std::optional<std::size_t> inflated) {
        if (inflated) walk.inflated += *inflated;
        return inflated.has_value();
    }

    std::uint32_t max_side_;
    std::size_t image_bytes_ = 0;  ///< 0 until the header has come.
    Inflater image_;
    std::size_t ancillary_ = 0;
    std::size_t metadata_left_ = max_png_metadata_bytes;
    std::size_t blocks_left_ = max_png_deflate_blocks;
};

}  // namespace

PngWalk walk_png(std::string_view bytes, std::uint32_t max_side) {
    if (!begins_as_png(bytes)) return {};
    bytes.remove_prefix(png_signature.size());
    Walker walker(max_side);
    while (const auto chunk = next_chunk(bytes)) {
        if (!walker.take(*chunk)) break;
        if (chunk->type == "IEND") {
            walker.walk.cheap = true;
            break;
        }
    }
    return walker.walk;
}

}  // namespace vyx::wire
