#pragma once

// Pictures that are small to send and dear to decode, as an attacker would share them.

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

/// A picture with `count` small text chunks before its data.
inline std::string with_texts(int count) {
    std::string bytes = signature_and_header();
    for (int text = 0; text < count; ++text) bytes += chunk("tEXt", std::string("Comment\0hi", 10));
    return bytes + chunk("IDAT", deflated(rows())) + end();
}

}  // namespace vyx::costly_png
