/*
 * Cuts and scales pictures held in memory and converts them from and to PNG through libpng's
 * simplified interface. Each operation makes a new image or string, and failure shows as an empty
 * result rather than an exception from libpng.
 */
#include "engine/gfx/image.hpp"

#include <algorithm>
#include <array>
#include <cstring>

#include <png.h>

namespace vyx {

Image Image::blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
}

Image Image::cropped(int left, int top, int crop_width, int crop_height) const {
    // The far edges are worked out before `left` and `top` are clamped, or a rectangle that starts
    // outside would keep its full size. Left -2 and width 5 give right 3 and then left 0, so 3
    // columns remain.
    const int right = std::clamp(left + crop_width, 0, width);
    const int bottom = std::clamp(top + crop_height, 0, height);
    left = std::clamp(left, 0, right);
    top = std::clamp(top, 0, bottom);
    if (left == right || top == bottom) return {};

    Image part = blank(right - left, bottom - top);
    for (int y = 0; y < part.height; ++y) {
        std::memcpy(part.pixel(0, y), pixel(left, top + y), static_cast<std::size_t>(part.width) * 4);
    }
    return part;
}

Image Image::resized(int new_width, int new_height) const {
    Image result = blank(new_width, new_height);
    if (rgba.empty()) return result;
    for (int y = 0; y < new_height; ++y) {
        const int top = y * height / new_height;
        const int bottom = std::max(top + 1, (y + 1) * height / new_height);
        for (int x = 0; x < new_width; ++x) {
            const int left = x * width / new_width;
            // Shrinking 10 columns to 4, column 1 covers 2 up to 5. When enlarging, the span can
            // come out empty, so at least one pixel is taken; this also keeps `count` above 0.
            const int right = std::max(left + 1, (x + 1) * width / new_width);
            std::array<int, 4> sum{};
            for (int row = top; row < bottom; ++row) {
                for (int i = 0; i < (right - left) * 4; ++i) sum[i % 4] += pixel(left, row)[i];
            }
            const int count = (right - left) * (bottom - top);
            for (int i = 0; i < 4; ++i) result.pixel(x, y)[i] = static_cast<std::uint8_t>(sum[i] / count);
        }
    }
    return result;
}

std::optional<Image> decode_png(std::string_view bytes, int max_side) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (bytes.empty() || !png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
    // The size is known from the header, so an oversized picture is refused before memory is set
    // aside for its pixels. Leaving at this point means that libpng's state must be freed by hand;
    // `png_image_finish_read` frees it itself.
    if (std::max(png.width, png.height) > static_cast<png_uint_32>(max_side)) {
        png_image_free(&png);
        return {};
    }
    png.format = PNG_FORMAT_RGBA;
    Image image = Image::blank(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) return {};
    return image;
}

std::string encode_png(const Image& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the buffer. The write puts the true length in `size`, to which the string
    // is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.rgba.data(), 0, nullptr)) return {};
    bytes.resize(size);
    return bytes;
}

}  // namespace vyx
