#pragma once

// Pictures that are small to send and dear to decode, as an attacker would share them.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <zlib.h>

namespace vyx::costly_png {

inline constexpr int width = 202;
inline constexpr int height = 151;
/// What each of the compressed texts inflates to: almost as much as a decoder allows a chunk.
inline constexpr std::size_t text_bytes = 1024 * 1024 - 64;

inline std::string big_endian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

inline std::string chunk(std::string_view type, std::string_view data) {
    const std::string typed = std::string(type).append(data);
    const auto checksum =
        crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    return big_endian(static_cast<std::uint32_t>(data.size())) + typed + big_endian(checksum);
}

/// The rows of a colour picture with alpha, each with its filter byte.
inline std::string rows() {
    std::string bytes;
    for (int y = 0; y < height; ++y) {
        bytes += '\0';
        for (int x = 0; x < width * 4; ++x) bytes += static_cast<char>(x * 3 + y);
    }
    return bytes;
}

/// Deflates the bytes, then as many zeros after them in the same stream.
inline std::string deflated(std::string_view bytes, std::size_t zeros = 0) {
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    std::string out;
    std::string buffer(64 * 1024, '\0');
    const std::string nothing(1024 * 1024, '\0');
    const auto pump = [&](std::string_view input, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
        stream.avail_in = static_cast<uInt>(input.size());
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
            stream.avail_out = static_cast<uInt>(buffer.size());
            deflate(&stream, flush);
            out.append(buffer.data(), buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    };
    pump(bytes, Z_NO_FLUSH);
    for (std::size_t left = zeros; left > 0; left -= std::min(left, nothing.size()))
        pump(std::string_view(nothing).substr(0, std::min(left, nothing.size())), Z_NO_FLUSH);
    pump({}, Z_FINISH);
    deflateEnd(&stream);
    return out;
}

inline std::string signature_and_header() {
    return std::string("\x89PNG\r\n\x1a\n", 8) +
           chunk("IHDR", big_endian(width) + big_endian(height) + std::string{8, 6, 0, 0, 0});
}

inline std::string end() {
    return chunk("IEND", "");
}

/// A sound picture of the usual icon's size.
inline std::string plain() {
    return signature_and_header() + chunk("IDAT", deflated(rows())) + end();
}

/// As many compressed texts as fit in `size` bytes, before the picture's own data.
inline std::string with_compressed_text(std::size_t size) {
    const std::string text =
        chunk("zTXt", std::string("Comment\0\0", 9) + deflated(std::string(text_bytes, 'a')));
    const std::string image = chunk("IDAT", deflated(rows())) + end();
    std::string bytes = signature_and_header();
    while (bytes.size() + text.size() + image.size() <= size) bytes += text;
    return bytes + image;
}

/// Image data that goes on past the last row with `zeros` bytes, in the same stream.
inline std::string with_data_past_image(std::size_t zeros) {
    return signature_and_header() + chunk("IDAT", deflated(rows(), zeros)) + end();
}

/// A zlib stream of `count` zeros, each in a block of its own with its own code tables: as dear to inflate as
/// a stream of its size can be.
inline std::string one_byte_blocks(std::size_t count) {
    std::string out = "\x78\x01";
    unsigned pending = 0;
    int pending_bits = 0;
    const auto put = [&](unsigned value, int bits) {  // Low bit first; a code of one bit reads the same.
        for (int bit = 0; bit < bits; ++bit) {
            pending |= (value >> bit & 1) << pending_bits;
            if (++pending_bits == 8) {
                out += static_cast<char>(pending);
                pending = 0;
                pending_bits = 0;
            }
        }
    };
    // The code lengths' own code: the lengths 1 and 18 (a run of zeros), one bit each.
    constexpr std::array<int, 18> length_order{16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1};
    for (std::size_t block = 0; block < count; ++block) {
        put(block + 1 == count ? 1 : 0, 1);
        put(2, 2);  // Its own tables follow: 257 literals and lengths, one distance, and as many code lengths
        put(0, 5);  // as reach length 1's.
        put(0, 5);
        put(static_cast<unsigned>(length_order.size() - 4), 4);
        for (const int length : length_order) put(length == 1 || length == 18 ? 1 : 0, 3);
        // The literal 0 takes one bit, 1 to 255 none in two runs, the block's end one, and the distance one.
        put(0, 1);
        put(1, 1);
        put(138 - 11, 7);
        put(1, 1);
        put(117 - 11, 7);
        put(0, 1);
        put(0, 1);
        // A zero, and the block's end.
        put(0, 1);
        put(1, 1);
    }
    if (pending_bits > 0) out += static_cast<char>(pending);
    const std::string zeros(count, '\0');
    return out + big_endian(static_cast<std::uint32_t>(adler32(adler32(0, nullptr, 0),
                                                               reinterpret_cast<const Bytef*>(zeros.data()),
                                                               static_cast<uInt>(count))));
}

/// A grey picture of zeros whose data is one block a byte, nearly as many as fit in an icon.
inline std::string with_one_byte_blocks() {
    constexpr std::uint32_t side = 140;  // Its rows hold 19,740 bytes, which take some 222 KiB so.
    return std::string("\x89PNG\r\n\x1a\n", 8) +
           chunk("IHDR", big_endian(side) + big_endian(side) + std::string{8, 0, 0, 0, 0}) +
           chunk("IDAT", one_byte_blocks(std::size_t{side} * (side + 1))) + end();
}

/// A colour picture with alpha, 16 bits a sample and `side` pixels a side, that keeps within every bound of
/// the walk at that side and is yet as dear to decode as they let it be: compressed texts that inflate to
/// nearly all that they may, and rows of zeros, each undone by the dearest filter, in as many deflate blocks
/// and chunks as fit.
inline std::string dearest_within_bounds(std::uint32_t side) {
    constexpr int texts = 60;
    constexpr std::size_t text_size = 4300;  // 60 of them inflate to just under 256 KiB.
    constexpr int flushes = 1500;            // Each ends a block and adds an empty one.
    constexpr int data_chunks = 2000;

    const std::size_t row_bytes = 1 + std::size_t{side} * 8;
    std::string image_rows;
    for (std::uint32_t y = 0; y < side; ++y) image_rows.append(1, '\4').append(row_bytes - 1, '\0');

    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    std::string data;
    std::string buffer(64 * 1024, '\0');
    const std::size_t piece = image_rows.size() / flushes + 1;
    for (std::size_t at = 0; at < image_rows.size(); at += piece) {
        const std::size_t size = std::min(piece, image_rows.size() - at);
        stream.next_in = reinterpret_cast<Bytef*>(image_rows.data() + at);
        stream.avail_in = static_cast<uInt>(size);
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
            stream.avail_out = static_cast<uInt>(buffer.size());
            deflate(&stream, at + size < image_rows.size() ? Z_FULL_FLUSH : Z_FINISH);
            data.append(buffer.data(), buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);

    std::string bytes = std::string("\x89PNG\r\n\x1a\n", 8) +
                        chunk("IHDR", big_endian(side) + big_endian(side) + std::string{16, 6, 0, 0, 0});
    const std::string text =
        chunk("zTXt", std::string("Comment\0\0", 9) + deflated(std::string(text_size, 'a')));
    for (int count = 0; count < texts; ++count) bytes += text;
    const std::size_t chunk_size = data.size() / data_chunks + 1;
    for (std::size_t at = 0; at < data.size(); at += chunk_size)
        bytes += chunk("IDAT", data.substr(at, chunk_size));
    return bytes + end();
}

/// A picture with `count` small text chunks before its data.
inline std::string with_texts(int count) {
    std::string bytes = signature_and_header();
    for (int text = 0; text < count; ++text) bytes += chunk("tEXt", std::string("Comment\0hi", 10));
    return bytes + chunk("IDAT", deflated(rows())) + end();
}

}  // namespace vyx::costly_png
