#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vyx {

/// Pixels in memory: rows from the top, four bytes a pixel (red, green, blue, straight alpha).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    static Image blank(int width, int height);

    std::uint8_t* pixel(int x, int y) { return &rgba[offset(x, y)]; }
    const std::uint8_t* pixel(int x, int y) const { return &rgba[offset(x, y)]; }

    /// The part of the given rectangle that lies inside the image.
    Image cropped(int left, int top, int crop_width, int crop_height) const;
    /// Each new pixel is the mean of the pixels that it covers.
    Image resized(int new_width, int new_height) const;

private:
    std::size_t offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * 4; }
};

/// Nothing when the bytes are no PNG, or one wider or higher than `max_side`.
std::optional<Image> decode_png(std::string_view bytes, int max_side = 4096);
std::string encode_png(const Image& image);

}  // namespace vyx
