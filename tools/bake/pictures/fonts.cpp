/*
 * Draws the characters of each font in the manifest with FreeType, as white pieces with an
 * optional outline. `draw_fonts` gives each font a task of its own, and each task builds its own
 * `Typesetter` with its own library and face, so no FreeType object is shared between threads. A
 * glyph is loaded as an outline, widened and thickened, rendered to grey, then copied to a raster
 * for the finish and cropped. The face has a single slot that the next load overwrites, so a glyph
 * must be copied out before another is drawn.
 */
#include "bake/pictures/fonts.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "bake/common/parallel.hpp"
#include "bake/pictures/finish.hpp"
#include "bake/pictures/render.hpp"

namespace vyx::bake {
namespace {

constexpr double pixels_a_unit = 2;
constexpr double subpixels = 64;     ///< FreeType measures outlines in 64ths of a pixel,
constexpr double fixed_one = 65536;  ///< and factors in 65536ths.

/// Draws the glyphs of one table of `fonts.toml`.
class Typesetter {
public:
    explicit Typesetter(const toml::table& table) : table_(table), place_(place_of(table)) {
        allow_only(table,
                   {"file", "size", "line_height", "baseline", "stretch", "weight", "spacing", "outline"});
        const std::string& file = as_text(required(table, "file"));
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw SourceError(place_, "FreeType does not start");
        // Handed over at once, so that a throw further down still frees it. Closing the library
        // closes its faces too.
        library_.reset(library);
        if (FT_New_Face(library, file.c_str(), 0, &face_) != 0) {
            throw SourceError(place_, "cannot open {}: is every package of packages.txt installed?", file);
        }
        // At 72 dots an inch a point is a pixel, so a size of 12 units is 24 pixels, or 1536 in
        // 64ths.
        const long size = std::lround(as_number(required(table, "size")) * pixels_a_unit * subpixels);
        if (FT_Set_Char_Size(face_, 0, size, 72, 72) != 0)
            throw SourceError(place_, "the face lacks this size");
    }

    bool has(char32_t code) const { return FT_Get_Char_Index(face_, code) != 0; }

    DrawnGlyph draw(char32_t code) const {
        // Light hinting puts baselines and the tops of letters on whole pixels, and leaves widths alone.
        if (FT_Load_Char(face_, code, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) fail(code);
        FT_GlyphSlot slot = face_->glyph;
        const double stretch = number("stretch", 1);
        const double weight = number("weight", 0);
        // Only the width is scaled, so the hinted heights stay on whole pixels. A stretch of 1.25
        // becomes 81920.
        const FT_Matrix widen{std::lround(stretch * fixed_one), 0, 0, std::lround(fixed_one)};
        FT_Outline_Transform(&slot->outline, &widen);
        // Thickens sideways only, for the same reason: a weight of 0.5 units is one pixel, or 64.
        FT_Outline_EmboldenXY(&slot->outline, std::lround(weight * pixels_a_unit * subpixels), 0);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) fail(code);

        // Whole pixels, so that a line which starts on a pixel stays sharp to its end.
        const double advance =
            slot->linearHoriAdvance / fixed_one * stretch + (weight + number("spacing", 0)) * pixels_a_unit;
        // FreeType's linear advance knows nothing of the changes made to the outline, so stretch
        // and weight are added by hand. An advance of 10.3 pixels with a weight of 0.5 makes 11.3,
        // which rounds to 11 pixels, or 5.5 units.
        return {piece_of(*slot), std::round(advance) / pixels_a_unit};
    }

private:
    Piece piece_of(const FT_GlyphSlotRec& slot) const {
        const Finish finish{.outline = number("outline", 0)};
        // Room for the ink, its soft last pixel and a clear one. An outline of 0.75 units is 1.5
        // pixels wide and reaches less than 2.5 pixels out, so 1 + 2 = 3 is enough.
        const int border = static_cast<int>(finish.outline * pixels_a_unit) + 2;
        const int width = static_cast<int>(slot.bitmap.width);
        const int height = static_cast<int>(slot.bitmap.rows);
        const double baseline = as_number(required(table_, "baseline"));
        // `bitmap_top` counts upwards from the baseline while the canvas counts downwards, so it
        // is subtracted: a baseline at 10, a top of 14 and a border of 2 put the corner at 10 - 16
        // / 2 = 2.
        const Canvas canvas{{(slot.bitmap_left - border) / pixels_a_unit,
                             baseline - (slot.bitmap_top + border) / pixels_a_unit},
                            width + 2 * border,
                            height + 2 * border,
                            pixels_a_unit};
        Raster raster(canvas.width, canvas.height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Rows are `pitch` bytes apart, which may be more than the width.
                raster.at(x + border, y + border) = {white,
                                                     slot.bitmap.buffer[y * slot.bitmap.pitch + x] / 255.F};
            }
        }
        finish.apply(raster, canvas);

        const Window window = raster.drawn(1);
        const Image image = raster.image(window);
        // The width is part of the key, as the same bytes could also make a picture of another
        // shape. Glyphs that look the same get the same key.
        const std::string key =
            cache_key(std::to_string(image.width) + ' ' + std::string(image.rgba.begin(), image.rgba.end()));
        // NOLINTNEXTLINE(performance-no-automatic-move): a piece may be loaded more than once
        return {key, image.width, image.height, canvas.area_of(window), [image] { return image; }};
    }

    double number(std::string_view key, double otherwise) const {
        return table_.contains(key) ? as_number(*table_.get(key)) : otherwise;
    }

    [[noreturn]] void fail(char32_t code) const {
        throw SourceError(place_, "cannot draw character {}", int(code));
    }

    const toml::table& table_;
    Place place_;
    std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> library_{nullptr, FT_Done_FreeType};
    FT_Face face_ = nullptr;  ///< Belongs to the library.
};

DrawnFont draw_font(const std::string& name, const toml::table& table) {
    DrawnFont font{name, as_number(required(table, "line_height"))};
    const Typesetter typesetter(table);
    for (char32_t code = ' '; code <= U'ÿ'; ++code) {
        const bool is_ascii = code <= '~';
        // Skips the control characters between `~` and the no-break space. Beyond them a missing
        // character is simply left out, while a missing ASCII one fails the bake.
        if (!is_ascii && code < U'\u00a0') continue;
        if (typesetter.has(code)) {
            font.glyphs[code] = typesetter.draw(code);
        } else if (is_ascii) {
            throw SourceError(place_of(table), "the face of {} lacks `{}`", name, char(code));
        }
    }
    return font;
}

}  // namespace

std::vector<std::string> font_names(const toml::table& manifest) {
    std::vector<std::string> names;
    for (const auto& entry : manifest) names.emplace_back(entry.first);
    // Ids follow this order, so a font inserted above others shifts the ids of those below it.
    std::ranges::sort(names, {}, [&](const std::string& name) { return place_of(*manifest.get(name)).line; });
    return names;
}

std::vector<DrawnFont> draw_fonts(const toml::table& manifest) {
    const std::vector<std::string> names = font_names(manifest);
    // Sized beforehand, so that each task writes only its own place and the order of the names
    // holds whichever font is done first.
    std::vector<DrawnFont> fonts(names.size());
    parallel_for(names.size(),
                 [&](std::size_t i) { fonts[i] = draw_font(names[i], as_table(*manifest.get(names[i]))); });
    return fonts;
}

}  // namespace vyx::bake
