/*
 * Accepts a buffer only when two stages agree on it: `wire::is_cheap_png` turns away costly input
 * first, then libpng decodes every row into one scratch buffer whose pixels are never used. libpng
 * pulls its input through `Source`, and its errors come back as a jump into `decode_whole`, which
 * turns them into false. `Source::read` then shows whether the decoder used up the whole buffer.
 */
#include "server/web/png_check.hpp"

#include <csetjmp>
#include <cstring>
#include <vector>

#include <png.h>

#include "wire/png_walk.hpp"

namespace vyx::server {
namespace {

/// Four channels of 16 bits.
constexpr std::size_t max_pixel_bytes = 8;
/// What a compressed text or colour profile may inflate to.
constexpr png_alloc_size_t max_chunk_bytes = 1024 * 1024;

struct Source {
    std::string_view bytes;
    std::size_t read = 0;
};

void read_from_source(png_structp png, png_bytep into, png_size_t size) {
    auto& source = *static_cast<Source*>(png_get_io_ptr(png));
    // `read` never passes the size, so the subtraction cannot wrap: with 8 of 10 bytes read, a
    // request for 3 fails before anything is copied.
    if (size > source.bytes.size() - source.read) png_error(png, "cut short");
    std::memcpy(into, source.bytes.data() + source.read, size);
    source.read += size;
}

[[noreturn]] void give_up(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

void ignore(png_structp /*png*/, png_const_charp /*message*/) {}

/// A failure jumps back to the start, so everything that lives here is made before it.
bool decode_whole(png_structp png, png_infop info, Source& source, std::uint32_t max_side) {
    std::vector<png_byte> row(max_side * max_pixel_bytes);
    if (setjmp(png_jmpbuf(png))) return false;

    png_set_read_fn(png, &source, read_from_source);
    png_set_user_limits(png, max_side, max_side);
    png_set_chunk_malloc_max(png, max_chunk_bytes);
    png_set_benign_errors(png, 0);
    // By default libpng only warns of a bad checksum in an ancillary chunk; here that fails the
    // image too.
    png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);

    png_read_info(png, info);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) > row.size()) return false;
    // An interlaced image takes seven passes over its rows, any other takes one.
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < png_get_image_height(png, info); ++y)
            png_read_row(png, row.data(), nullptr);
    }
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

bool is_one_png(std::string_view bytes, std::uint32_t max_side) {
    if (!wire::is_cheap_png(bytes, max_side)) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, give_up, ignore);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    Source source{.bytes = bytes};
    const bool whole = info && decode_whole(png, info, source, max_side);
    png_destroy_read_struct(&png, &info, nullptr);
    return whole && source.read == bytes.size();
}

}  // namespace vyx::server
