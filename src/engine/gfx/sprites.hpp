#pragma once

#include <string_view>

#include "engine/assets/catalog.hpp"
#include "engine/gfx/image.hpp"

namespace vyx {

/// An unknown id reads as a sprite with no size and no frames.
const SpriteInfo& sprite_info(SpriteId sprite);
inline int frame_count(SpriteId sprite) {
    return static_cast<int>(sprite_info(sprite).frames.size());
}
/// Whether a number from outside names a sprite.
inline bool sprite_exists(SpriteId sprite) {
    return frame_count(sprite) > 0;
}
/// The whole frame that a real frame index shows, of `count` frames (at least one).
int wrap_frame(double frame, std::size_t count);
/// A named point of the picture, from the origin; the origin itself when the sprite has no such point.
Vec2 sprite_anchor(SpriteId sprite, std::string_view name);
/// For data files that name a sprite. `SpriteId::none` when there is no such sprite.
SpriteId sprite_named(std::string_view name);

class SpriteStore;

/// A sprite made while the game runs, such as a map's preview. Its id is good for as long as this object
/// lives.
class LoadedSprite {
public:
    LoadedSprite() = default;
    /// One pixel is one world unit.
    explicit LoadedSprite(Image image, Vec2 origin = {});
    /// Empty when the bytes are no PNG, or one wider or higher than `max_side`.
    static LoadedSprite from_png(std::string_view bytes, Vec2 origin = {}, int max_side = 2048);

    LoadedSprite(LoadedSprite&& other) noexcept;
    LoadedSprite& operator=(LoadedSprite&& other) noexcept;
    ~LoadedSprite();

    /// Appends a frame, stretched to the size of the first. The sprite must not be empty.
    void add_frame(Image image);

    SpriteId id() const { return id_; }
    explicit operator bool() const { return id_ != SpriteId::none; }

private:
    SpriteStore* store_ = nullptr;
    SpriteId id_ = SpriteId::none;
};

}  // namespace vyx
