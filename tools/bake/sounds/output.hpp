#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/common/cache.hpp"
#include "bake/sounds/manifest.hpp"

namespace vyx::bake::sounds {

/// The text of "assets/sounds.hpp": a SoundId constant for each sound.
std::string ids_header(const std::vector<Sound>& sounds);

/// Brings `sounds/`, `sounds.index` and the table of levels `sounds/levels.txt` in a baked folder up to date.
/// Renders, in parallel, only what the cache lacks.
void bake(const std::vector<Sound>& sounds, const Cache& cache, const std::filesystem::path& folder);

}  // namespace vyx::bake::sounds
