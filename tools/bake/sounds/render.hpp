#pragma once

#include <string>

#include "bake/sounds/manifest.hpp"

namespace vyx::bake::sounds {

/// A finished sound, measured as the game will decode it.
struct Rendered {
    std::string ogg;
    double seconds = 0;
    double peak_db = 0;
    double loudness = 0;
};

/// Mixes, masters and encodes one sound. Throws SourceError when a source is faulty, or when the sound or any
/// layer of it is silent or clipped.
Rendered render(const Sound& sound);

}  // namespace vyx::bake::sounds
