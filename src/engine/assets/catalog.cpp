#include "engine/assets/catalog.hpp"

#include <charconv>
#include <fstream>
#include <type_traits>

#include <fmt/core.h>

// An index is plain text, a record a line. A PATCH is `PAGE X Y WIDTH HEIGHT BOX`, a BOX `LEFT TOP RIGHT
// BOTTOM`.
//
//   page FILE WIDTH HEIGHT ON_DEMAND
//   sprite NUMBER NAME WIDTH HEIGHT ORIGIN_X ORIGIN_Y BOX ROTATED
//   frame PATCH                         (of the last sprite)
//   anchor NAME X Y                     (of the last sprite)
//   named NAME FRAME                    (of the last sprite)
//   font NUMBER NAME LINE_HEIGHT
//   glyph CODE ADVANCE PATCH            (of the last font)
//   sound NUMBER NAME FILE SECONDS STREAMED

namespace vyx {
namespace {

class IndexReader {
public:
    IndexReader(Catalog& catalog, std::string_view name) : catalog_(catalog), path_(catalog.folder / name) {}

    void read() {
        std::ifstream file(path_);
        if (!file) throw AssetError(fmt::format("{} is missing", path_.string()));
        for (std::string line; std::getline(file, line);) {
            ++line_number_;
            rest_ = line;
            if (!rest_.empty()) read_record();
            if (!rest_.empty()) fail();
        }
        for (const SpriteInfo& sprite : catalog_.sprites) {
            if (!sprite.name.empty() && sprite.frames.empty()) fail();
        }
    }

private:
    void read_record() {
        const std::string_view kind = word();
        if (kind == "frame" && sprite_) {
            sprite_->frames.push_back(patch());
        } else if (kind == "anchor" && sprite_) {
            const std::string name = text();
            sprite_->anchors[name] = point();
        } else if (kind == "named" && sprite_) {
            const std::string name = text();
            sprite_->frame_names[name] = number<std::uint16_t>();
        } else if (kind == "glyph" && font_) {
            Glyph& glyph = font_->glyphs[number<std::uint32_t>()];
            glyph.advance = number<double>();
            glyph.patch = patch();
        } else if (kind == "page") {
            catalog_.pages.push_back({text(), number<int>(), number<int>(), flag()});
        } else if (kind == "sprite") {
            sprite_ = &slot<SpriteId>(catalog_.sprites);
            *sprite_ = {text(),
                        number<double>(),
                        number<double>(),
                        point(),
                        box(),
                        flag() ? MaskShape::rotated : MaskShape::box};
        } else if (kind == "font") {
            font_ = &slot<FontId>(catalog_.fonts);
            *font_ = {text(), number<double>()};
        } else if (kind == "sound") {
            SoundInfo& sound = slot<SoundId>(catalog_.sounds);
            sound = {text(), text(), number<double>(), flag()};
        } else {
            fail();
        }
    }

    /// Reads an id, and makes room for it.
    template <class Id, class Info>
    Info& slot(std::vector<Info>& list) {
        const std::size_t id = number<std::underlying_type_t<Id>>();
        if (id >= list.size()) list.resize(id + 1);
        if (id == 0 || !list[id].name.empty()) fail();
        return list[id];
    }

    Patch patch() {
        const Patch read{number<int>(),           number<std::uint16_t>(), number<std::uint16_t>(),
                         number<std::uint16_t>(), number<std::uint16_t>(), box()};
        if (read.page == -1) return read;
        if (read.page < 0 || read.page >= std::ssize(catalog_.pages)) fail();
        const PageInfo& page = catalog_.pages[read.page];
        if (read.x + read.width > page.width || read.y + read.height > page.height) fail();
        return read;
    }

    Box box() { return {number<double>(), number<double>(), number<double>(), number<double>()}; }
    Vec2 point() { return {number<double>(), number<double>()}; }
    bool flag() { return number<int>() != 0; }
    std::string text() { return std::string(word()); }

    template <class Number>
    Number number() {
        const std::string_view digits = word();
        Number value{};
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error != std::errc{} || end != digits.data() + digits.size()) fail();
        return value;
    }

    std::string_view word() {
        const std::string_view first = rest_.substr(0, rest_.find(' '));
        if (first.empty()) fail();
        rest_.remove_prefix(std::min(rest_.size(), first.size() + 1));
        return first;
    }

    [[noreturn]] void fail() const {
        throw AssetError(fmt::format("{} is damaged at line {}", path_.string(), line_number_));
    }

    Catalog& catalog_;
    std::filesystem::path path_;
    int line_number_ = 0;
    std::string_view rest_;
    SpriteInfo* sprite_ = nullptr;
    FontInfo* font_ = nullptr;
};

}  // namespace

Catalog Catalog::load(const std::filesystem::path& folder) {
    // Every list has an empty entry for the id `none`.
    Catalog catalog{
        .folder = folder, .sprites = {SpriteInfo{}}, .fonts = {FontInfo{}}, .sounds = {SoundInfo{}}};
    IndexReader(catalog, "pictures.index").read();
    IndexReader(catalog, "sounds.index").read();
    return catalog;
}

}  // namespace vyx
