#pragma once

#include <cstdint>

namespace vyx {

// The baker turns the manifests into constants of these types (`spr_door`, `snd_menu`, `font0`).
// Sprite and sound numbers travel in packets, so they never change.

enum class SpriteId : std::uint16_t { none = 0 };
enum class SoundId : std::uint8_t { none = 0 };
enum class FontId : std::uint8_t { none = 0 };

}  // namespace vyx
