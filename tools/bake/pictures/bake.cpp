/*
 * Turns the sprite and font sources into atlas pages, a text index of them and headers with their
 * numbers. Sprites take their numbers from a list that number_sprites() extends, and the other
 * functions throw if a sprite is not on it. Fonts are numbered by their order. bake_pictures()
 * draws everything, lets the atlas fill in the patches and then writes the index, while
 * check_pictures() draws the same but writes no pages or index.
 */
#include "bake/pictures/bake.hpp"

#include "bake/common/files.hpp"
#include "bake/common/numbers.hpp"
#include "bake/pictures/atlas.hpp"
#include "bake/pictures/fonts.hpp"
#include "bake/pictures/frames.hpp"

namespace vyx::bake {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t names_in_a_summary = 6;

/// The number of each of the library's sprites.
std::vector<int> sprite_numbers(const fs::path& assets, const Library& library) {
    // The result keeps the order of library.sprites, so that the two can be read side by side by
    // index.
    const Numbers listed(assets / "sprites/numbers.txt");
    std::vector<int> numbers;
    numbers.reserve(library.sprites.size());
    for (const auto& [name, table] : library.sprites) numbers.push_back(listed.of(name, place_of(*table)));
    return numbers;
}

// The map sorts the constants by number, whatever order the names came in. A doubled brace in the
// format stands for a single one: 7 and "door" with SpriteId give `inline constexpr SpriteId
// door{7};`.
void write_header(const fs::path& file, std::string_view type, const std::map<int, std::string>& names) {
    std::string text =
        "// Written by vyx-bake.\n#pragma once\n\n#include \"engine/assets/ids.hpp\"\n\nnamespace vyx {\n\n";
    for (const auto& [number, name] : names)
        text += fmt::format("inline constexpr {} {}{{{}}};\n", type, name, number);
    write_if_changed(file, text + "\n}  // namespace vyx\n");
}

std::string text_of(const Box& box) {
    return fmt::format("{} {} {} {}", box.left, box.top, box.right, box.bottom);
}

std::string text_of(const Patch& patch) {
    // Nine numbers in all, as the last field is a box of four.
    return fmt::format("{} {} {} {} {} {}", patch.page, patch.x, patch.y, patch.width, patch.height,
                       text_of(patch.area));
}

std::string index_lines(const PageInfo& page) {
    // `:d` writes the flag as 0 or 1 instead of false or true.
    return fmt::format("page {} {} {} {:d}\n", page.file, page.width, page.height, page.on_demand);
}

// The frame, anchor and named lines carry no sprite number. They belong to the sprite line above
// them, so the lines must stay together and the frames in order.
std::string index_lines(int number, const SpriteInfo& sprite) {
    std::string lines = fmt::format("sprite {} {} {} {} {} {} {} {:d}\n", number, sprite.name, sprite.width,
                                    sprite.height, sprite.origin.x, sprite.origin.y, text_of(sprite.box),
                                    sprite.shape == MaskShape::rotated);
    for (const Patch& frame : sprite.frames) lines += fmt::format("frame {}\n", text_of(frame));
    for (const auto& [name, point] : sprite.anchors)
        lines += fmt::format("anchor {} {} {}\n", name, point.x, point.y);
    for (const auto& [name, frame] : sprite.frame_names) lines += fmt::format("named {} {}\n", name, frame);
    return lines;
}

std::string index_lines(int number, const FontInfo& font) {
    std::string lines = fmt::format("font {} {} {}\n", number, font.name, font.line_height);
    for (const auto& [code, glyph] : font.glyphs) {
        // The cast has the code written as a number, not as a character.
        lines += fmt::format("glyph {} {} {}\n", int(code), glyph.advance, text_of(glyph.patch));
    }
    return lines;
}

}  // namespace

int number_sprites(const fs::path& assets) {
    const Library library(assets / "sprites");
    std::vector<std::string> names;
    names.reserve(library.sprites.size());
    for (const Library::Declaration& sprite : library.sprites) names.push_back(sprite.name);
    // New names go to the end, so numbers already given do not change.
    return Numbers(assets / "sprites/numbers.txt").append_missing(names);
}

void write_ids(const fs::path& assets, const fs::path& out) {
    const Library library(assets / "sprites");
    // Throws for a sprite without a number, so number_sprites() has to run first after one is
    // added.
    const std::vector<int> numbers = sprite_numbers(assets, library);
    std::map<int, std::string> sprites;
    for (std::size_t i = 0; i < numbers.size(); ++i) sprites[numbers[i]] = library.sprites[i].name;
    write_header(out / "sprites.hpp", "SpriteId", sprites);

    std::map<int, std::string> fonts;
    // Numbers fonts from 1 by their place, so a font put before others shifts the numbers of those
    // after it.
    for (const std::string& name : font_names(read_toml(assets / "fonts.toml")))
        fonts.emplace(fonts.size() + 1, name);
    write_header(out / "fonts.hpp", "FontId", fonts);
}

std::string bake_pictures(const fs::path& assets, const fs::path& out, const Cache& cache) {
    Library library(assets / "sprites");
    // Needed where sprites are drawn; the functions above need just names and places and do
    // without it.
    library.read_parts();
    const std::vector<int> numbers = sprite_numbers(assets, library);
    std::vector<DrawnSprite> sprites = draw_sprites(library, library.sprites, cache);
    const std::vector<DrawnFont> drawn_fonts = draw_fonts(read_toml(assets / "fonts.toml"));

    // The atlas holds pointers to the pieces and patches, so `sprites`, `drawn_fonts` and `fonts`
    // must neither grow nor move until bake() returns.
    Atlas atlas;
    for (DrawnSprite& drawn : sprites) {
        Sprite& sprite = drawn.source;
        // The folder is the group and the sprite the owner. Both lists of frames are read with the
        // same index, so each must hold frame_count() items.
        for (int frame = 0; frame < sprite.frame_count(); ++frame) {
            atlas.add(sprite.folder, sprite.info.name, sprite.on_demand, drawn.frames[frame],
                      sprite.info.frames[frame]);
        }
    }
    std::vector<FontInfo> fonts;
    fonts.reserve(drawn_fonts.size());  // The atlas keeps references into them.
    for (const DrawnFont& drawn : drawn_fonts) {
        FontInfo& font = fonts.emplace_back(FontInfo{drawn.name, drawn.line_height});
        for (const auto& [code, glyph] : drawn.glyphs) {
            // This creates the glyph's entry. Its patch gets its values in bake().
            font.glyphs[code].advance = glyph.advance;
            atlas.add("fonts", font.name, false, glyph.piece, font.glyphs[code].patch);
        }
    }

    std::string index;
    // Must come before the sprite and font lines, which write out the patches that bake() fills
    // in. Page lines keep the order of the pages, so page 0 in a patch is the first of them.
    for (const PageInfo& page : atlas.bake(out, cache)) index += index_lines(page);
    // Pairs by index, which relies on draw_sprites() returning the sprites in the order of
    // library.sprites.
    for (std::size_t i = 0; i < sprites.size(); ++i) index += index_lines(numbers[i], sprites[i].source.info);
    for (int i = 0; i < std::ssize(fonts); ++i) index += index_lines(i + 1, fonts[i]);
    // Written after the pages, so that the files it names exist by then.
    write_file(out / "pictures.index", index);
    return warnings(sprites, names_in_a_summary);
}

std::string check_pictures(const fs::path& assets, const Cache& cache) {
    Library library(assets / "sprites");
    library.read_parts();
    const std::vector<DrawnSprite> sprites = draw_sprites(library, library.sprites, cache);
    // The results of this call and the next are dropped: they are made for the errors they throw
    // on a bad font or a sprite without a number.
    draw_fonts(read_toml(assets / "fonts.toml"));
    sprite_numbers(assets, library);
    // Passes the number of sprites as the limit, where bake_pictures() passes 6.
    return warnings(sprites, sprites.size());
}

}  // namespace vyx::bake
