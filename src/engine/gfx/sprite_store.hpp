#pragma once

#include <array>
#include <deque>
#include <unordered_map>

#include "engine/assets/catalog.hpp"
#include "engine/gfx/draw_list.hpp"

namespace vyx {

/// A font's glyphs, quick to look up.
class Typeface {
public:
    explicit Typeface(const FontInfo& font);

    double line_height() const { return font_->line_height; }
    /// A character that the font lacks is shown as "?".
    const Glyph& glyph(char32_t character) const {
        return character < common_.size() ? *common_[character] : look_up(character);
    }

private:
    const Glyph& look_up(char32_t character) const;

    const FontInfo* font_;
    std::array<const Glyph*, 128> common_{};
};

/// The catalog's sprites and fonts, and the sprites made while the game runs.
class SpriteStore {
public:
    explicit SpriteStore(const Catalog& catalog);

    const SpriteInfo& info(SpriteId id) const {
        const auto number = static_cast<std::size_t>(id);
        return number < baked_.size() ? baked_[number] : loaded_info(id);
    }
    SpriteId named(std::string_view name) const;
    const TextureRef& texture(int page) const { return textures_[page]; }
    const Typeface& typeface(FontId font) const;

    SpriteId load(Image image, Vec2 origin);
    void add_frame(SpriteId id, Image image);
    void unload(SpriteId id);

private:
    /// Well clear of the baked numbers, which travel in packets.
    static constexpr std::size_t first_loaded = 0x8000;

    const SpriteInfo& loaded_info(SpriteId id) const;

    const std::vector<SpriteInfo>& baked_;
    std::unordered_map<std::string_view, SpriteId> by_name_;
    std::deque<SpriteInfo> loaded_;
    std::vector<TextureRef> textures_;
    std::vector<Typeface> typefaces_;
};

}  // namespace vyx
