#pragma once

#include <span>

#include "engine/assets/ids.hpp"

namespace vyx {

struct GameDefinition;

/// Stops every sound and starts a map's theme, or the music of a CHALLENGE in its place.
void start_map_music(SoundId theme);

/// The decorations, a sprite for each of the editor's categories.
std::span<const SpriteId> decoration_sheets();

/// Teaches room files the lines that maps are written in (see docs/maps.md), and gives each built-in map its
/// start-up code.
void set_up_map_rooms(GameDefinition& game);

}  // namespace vyx
