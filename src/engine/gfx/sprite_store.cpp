/*
 * Finds sprites, glyphs and textures by number or name, and takes in pictures made at run time.
 * Baked sprites stay in the catalog and are only referred to, so it must outlive the store; loaded
 * ones live in a list of their own, numbered from `first_loaded`. Pages of both kinds share one
 * list of textures. `LoadedSprite` owns a loaded number and gives it back when it ends.
 */
#include "engine/gfx/sprite_store.hpp"

#include <algorithm>

#include "engine/gfx/sprites.hpp"
#include "engine/runtime.hpp"

namespace vyx {
namespace {

/// The first place in a list that is not in use, made at its end if need be.
template <class List, class IsFree>
std::size_t free_place(List& list, IsFree is_free) {
    // When nothing is free, `find_if` gives the end, whose distance is the size of the list.
    const auto place = static_cast<std::size_t>(std::ranges::find_if(list, is_free) - list.begin());
    if (place == list.size()) list.emplace_back();
    return place;
}

}  // namespace

Typeface::Typeface(const FontInfo& font) : font_(&font) {
    // The pointers lead to the font's own glyphs or to a static one, not into this object, so a
    // `Typeface` can be moved when its vector grows.
    for (char32_t character = 0; character < common_.size(); ++character)
        common_[character] = &look_up(character);
}

const Glyph& Typeface::look_up(char32_t character) const {
    static const Glyph nothing;
    auto found = font_->glyphs.find(character);
    if (found == font_->glyphs.end()) found = font_->glyphs.find('?');
    return found == font_->glyphs.end() ? nothing : found->second;
}

SpriteStore::SpriteStore(const Catalog& catalog) : baked_(catalog.sprites) {
    for (std::size_t number = 0; number < baked_.size(); ++number) {
        if (!baked_[number].name.empty())
            by_name_.emplace(baked_[number].name, static_cast<SpriteId>(number));
    }
    for (const PageInfo& page : catalog.pages) {
        // The size before the push is the page's number, so catalog pages keep their numbers as
        // places in the list.
        textures_.push_back(
            std::make_shared<Texture>(page.width, page.height, static_cast<int>(textures_.size())));
    }
    // Font 0, `none`, draws with the first font there is.
    static const FontInfo no_font;
    // Fills place 0, so that later fonts stand at their own numbers. `no_font` is static because a
    // `Typeface` keeps a pointer to its font.
    typefaces_.emplace_back(catalog.fonts.size() > 1 ? catalog.fonts[1] : no_font);
    for (std::size_t number = 1; number < catalog.fonts.size(); ++number)
        typefaces_.emplace_back(catalog.fonts[number]);
}

SpriteId SpriteStore::named(std::string_view name) const {
    const auto found = by_name_.find(name);
    return found == by_name_.end() ? SpriteId::none : found->second;
}

const Typeface& SpriteStore::typeface(FontId font) const {
    const auto number = static_cast<std::size_t>(font);
    return typefaces_[number < typefaces_.size() ? number : 0];
}

const SpriteInfo& SpriteStore::loaded_info(SpriteId id) const {
    static const SpriteInfo nothing;
    // Unsigned, so a number below `first_loaded` wraps to a huge place and fails the test below,
    // as one past the end does.
    const std::size_t place = static_cast<std::size_t>(id) - first_loaded;
    return place < loaded_.size() ? loaded_[place] : nothing;
}

SpriteId SpriteStore::load(Image image, Vec2 origin) {
    // A place without frames counts as free, so the frame must be added before the next load.
    // Growing the deque at its end leaves references to other sprites valid.
    const std::size_t place = free_place(loaded_, [](const SpriteInfo& info) { return info.frames.empty(); });
    const Box whole = Box{0, 0, 1.0 * image.width, 1.0 * image.height}.moved(Vec2{} - origin);
    loaded_[place] = {.width = whole.width(), .height = whole.height(), .origin = origin, .box = whole};
    const auto id = static_cast<SpriteId>(first_loaded + place);
    add_frame(id, std::move(image));
    return id;
}

void SpriteStore::add_frame(SpriteId id, Image image) {
    // `at` throws for a number that was never loaded.
    SpriteInfo& sprite = loaded_.at(static_cast<std::size_t>(id) - first_loaded);
    const std::size_t page = free_place(textures_, [](const TextureRef& texture) { return !texture; });
    // Later frames take the box of the first picture, so one of another size is stretched to fit
    // it.
    sprite.frames.push_back({static_cast<int>(page), 0, 0, image.width, image.height, sprite.box});
    textures_[page] = std::make_shared<Texture>(Texture{image.width, image.height, -1, std::move(image)});
}

void SpriteStore::unload(SpriteId id) {
    SpriteInfo& sprite = loaded_.at(static_cast<std::size_t>(id) - first_loaded);
    // Frees the page's place for reuse. A batch that still refers to the texture keeps its pixels
    // alive until it is gone.
    for (const Patch& frame : sprite.frames) textures_[frame.page].reset();
    // Without frames the place is free again, so a later load may be given the same number.
    sprite = {};
}

const SpriteInfo& sprite_info(SpriteId sprite) {
    return runtime().sprites.info(sprite);
}
SpriteId sprite_named(std::string_view name) {
    return runtime().sprites.named(name);
}

Vec2 sprite_anchor(SpriteId sprite, std::string_view name) {
    const auto& anchors = sprite_info(sprite).anchors;
    const auto anchor = anchors.find(name);
    return anchor == anchors.end() ? Vec2{} : anchor->second;
}

LoadedSprite::LoadedSprite(Image image, Vec2 origin) : store_(&runtime().sprites) {
    if (!image.rgba.empty()) id_ = store_->load(std::move(image), origin);
}

LoadedSprite LoadedSprite::from_png(std::string_view bytes, Vec2 origin, int max_side) {
    return LoadedSprite(decode_png(bytes, max_side).value_or(Image{}), origin);
}

LoadedSprite::LoadedSprite(LoadedSprite&& other) noexcept
    : store_(other.store_), id_(std::exchange(other.id_, SpriteId::none)) {}

LoadedSprite& LoadedSprite::operator=(LoadedSprite&& other) noexcept {
    // `taken` ends up with the sprite held before and unloads it on return. Moving an object onto
    // itself keeps its sprite, since the swap brings it back.
    LoadedSprite taken(std::move(other));
    std::swap(store_, taken.store_);
    std::swap(id_, taken.id_);
    return *this;
}

LoadedSprite::~LoadedSprite() {
    if (*this) store_->unload(id_);
}

void LoadedSprite::add_frame(Image image) {
    // Does nothing when the first picture was empty, as there is then no sprite to add to.
    if (*this && !image.rgba.empty()) store_->add_frame(id_, std::move(image));
}

}  // namespace vyx
