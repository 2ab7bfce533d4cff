/*
 * Builds PNG files by hand and with libpng, and checks that walk_png calls ordinary ones cheap and
 * gives up on costly ones after a bounded amount of work. The small builders assemble a picture
 * from chunks, so a test can place a single oversized or repeated part in an otherwise valid file.
 * Limits are tried from both sides, with the largest amount allowed and with one more.
 */
#include "wire/png_walk.hpp"

#include <csetjmp>
#include <vector>

#include <gtest/gtest.h>
#include <png.h>

#include "support/costly_png.hpp"

namespace vyx::wire {
namespace {

using namespace costly_png;

constexpr std::uint32_t max_side = 512;
/// The most that a walk may inflate: the rows of the largest picture, and all the metadata allowed.
constexpr std::size_t most_inflated = max_side * (1 + max_side * 8) + max_png_metadata_bytes + 1;

/// The picture, with these chunks before its data.
std::string picture_with(std::string_view chunks) {
    return signature_and_header() + std::string(chunks) + chunk("IDAT", deflated(rows())) + end();
}

std::string text_chunk(std::string_view type, std::string_view before_text, std::size_t inflated_size) {
    // A run of one letter deflates to very little, so the chunk stays small while its text is
    // large.
    return chunk(type, std::string(before_text).append(deflated(std::string(inflated_size, 'a'))));
}

/// Its image data after that many empty chunks of image data.
std::string with_empty_data(std::size_t count) {
    std::string bytes = signature_and_header();
    for (std::size_t empty = 0; empty < count; ++empty) bytes += chunk("IDAT", "");
    // With the header, the real data and the end, the file has count + 3 chunks.
    return bytes + chunk("IDAT", deflated(rows())) + end();
}

/// As libpng writes it, interlaced, and flushing its stream after every `flush_rows` rows if that is not 0.
std::string interlaced(int width, int height, int colour_type, int depth, int flush_rows = 0) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const int channels = colour_type == PNG_COLOR_TYPE_RGB_ALPHA ? 4
                         : colour_type == PNG_COLOR_TYPE_RGB     ? 3
                                                                 : 1;
    // The extra byte covers a row that does not fill its last byte: 3 pixels of 2 bits are 6 bits,
    // which the division turns into 0.
    std::vector<png_byte> row(static_cast<std::size_t>(width * channels * depth / 8 + 1), 0x5a);
    // libpng reports an error by jumping back here with a value other than 0, which skips the
    // writing and goes on to the clean-up. The string and the row are made before this point, so a
    // jump passes over no destructor.
    if (setjmp(png_jmpbuf(png)) == 0) {
        // The callbacks capture nothing, as libpng takes plain function pointers, and so the
        // string travels as the io pointer. The empty flush is needed because the default one
        // would treat that pointer as a FILE.
        png_set_write_fn(
            png, &bytes,
            [](png_structp writer, png_bytep data, png_size_t size) {
                static_cast<std::string*>(png_get_io_ptr(writer))
                    ->append(reinterpret_cast<char*>(data), size);
            },
            [](png_structp /*writer*/) {});
        png_set_IHDR(png, info, width, height, depth, colour_type, PNG_INTERLACE_ADAM7,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // A palette picture must have its colours set before png_write_info writes the chunks that
        // precede the image data.
        if (colour_type == PNG_COLOR_TYPE_PALETTE) {
            const png_color colours[2]{{0, 0, 0}, {255, 255, 255}};
            png_set_PLTE(png, info, colours, 2);
        }
        png_write_info(png, info);
        if (flush_rows > 0) png_set_flush(png, flush_rows);
        // libpng wants the whole picture once for each of the seven passes and picks out the
        // pixels of the current pass itself.
        for (int pass = png_set_interlace_handling(png); pass > 0; --pass) {
            for (int y = 0; y < height; ++y) png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    return bytes;
}

TEST(PngWalk, SoundPicturesOfEveryShapeAreCheap) {
    EXPECT_EQ(walk_png(plain(), max_side).inflated, rows().size());
    // Comes to exactly max_png_chunks chunks; the test below adds one more.
    EXPECT_TRUE(is_cheap_png(with_empty_data(max_png_chunks - 3), max_side));
    // The explicit 9 keeps the zeros: the keyword, its end and the compression method.
    EXPECT_TRUE(
        is_cheap_png(picture_with(text_chunk("zTXt", std::string("Comment\0\0", 9), 200'000)), max_side));
    // The first zero after the keyword's end is the compression flag, so this text counts as
    // uncompressed. Inflating it anyway would give 300000 bytes, which is too many when the flag
    // is 1.
    EXPECT_TRUE(is_cheap_png(
        picture_with(chunk("iTXt", std::string("XML\0\0\0en\0\0", 10) + deflated(std::string(300'000, 'a')))),
        max_side));
    // Pictures less than 8 pixels wide or high leave some interlace passes empty, and such a pass
    // has no rows and no filter bytes: of a 1 by 1 picture only the first pass holds anything.
    const struct {
        int width, height, colour_type, depth;
    } shapes[]{
        {1, 1, PNG_COLOR_TYPE_GRAY, 1},          {3, 5, PNG_COLOR_TYPE_PALETTE, 2},
        {8, 8, PNG_COLOR_TYPE_RGB, 8},           {9, 9, PNG_COLOR_TYPE_GRAY, 16},
        {5, 1, PNG_COLOR_TYPE_GRAY, 4},          {1, 7, PNG_COLOR_TYPE_RGB_ALPHA, 16},
        {202, 151, PNG_COLOR_TYPE_RGB_ALPHA, 8},
    };
    for (const auto& [width, height, colour_type, depth] : shapes) {
        EXPECT_TRUE(is_cheap_png(interlaced(width, height, colour_type, depth), max_side))
            << width << "x" << height << " of type " << colour_type << " at " << depth << " bits";
    }
    // As a writer that streams its rows does: two deflate blocks a row.
    EXPECT_TRUE(is_cheap_png(interlaced(512, 512, PNG_COLOR_TYPE_RGB_ALPHA, 8, 1), max_side));
}

TEST(PngWalk, DearPicturesAreGivenUpWithinABoundOfWork) {
    // The metadata limit holds for the sum: one text of 200000 bytes passes above, while two of
    // 150000 do not. The width sits at offset 16, behind the signature, the chunk's length and its
    // type. Cutting off 12 bytes removes exactly the empty end chunk.
    const struct {
        const char* what;
        std::string bytes;
    } pictures[]{
        {"compressed texts filling an icon", with_compressed_text(256 * 1024)},
        {"250 MiB of zeros after the rows", with_data_past_image(std::size_t{250} << 20)},
        {"one byte after the rows", with_data_past_image(1)},
        {"too large a compressed text",
         picture_with(text_chunk("zTXt", std::string("Comment\0\0", 9), 300'000))},
        {"two texts too large together", picture_with(text_chunk("zTXt", std::string("A\0\0", 3), 150'000) +
                                                      text_chunk("zTXt", std::string("B\0\0", 3), 150'000))},
        {"too large an international text",
         picture_with(text_chunk("iTXt", std::string("XML\0\1\0en\0\0", 10), 300'000))},
        {"too large a colour profile", picture_with(text_chunk("iCCP", std::string("sRGB\0\0", 6), 300'000))},
        {"too many ancillary chunks", with_texts(max_png_ancillary_chunks + 1)},
        {"too many chunks", with_empty_data(max_png_chunks - 2)},
        {"a deflate block a byte", with_one_byte_blocks()},
        {"too wide", signature_and_header().replace(16, 4, big_endian(max_side + 1)) + end()},
        {"cut short", plain().substr(0, plain().size() - 12)},
        {"no signature", plain().substr(1)},
        {"data before the header", plain().substr(0, 8) + chunk("IDAT", deflated(rows())) + end()},
    };
    for (const auto& [what, bytes] : pictures) {
        const PngWalk walk = walk_png(bytes, max_side);
        EXPECT_FALSE(walk.cheap) << what;
        // Being refused is not enough: the 250 MiB of zeros must not have been inflated before the
        // walk gave up.
        EXPECT_LE(walk.inflated, most_inflated) << what;
        // The chunk that goes over the limit may itself be counted, hence the one extra.
        EXPECT_LE(walk.chunks, max_png_chunks + 1) << what;
    }
    // The same file with one text fewer than the refused one, so the limit itself is still
    // allowed.
    EXPECT_TRUE(is_cheap_png(with_texts(max_png_ancillary_chunks), max_side));
}

}  // namespace
}  // namespace vyx::wire
