#pragma once

#include <filesystem>
#include <string>

#include "bake/common/cache.hpp"

// The baker's commands. `assets` is the folder that holds `sprites` and `fonts.toml`.
namespace vyx::bake {

/// Gives new sprites their numbers, and returns how many there were.
int number_sprites(const std::filesystem::path& assets);

/// Writes `sprites.hpp` and `fonts.hpp`, if they have changed.
void write_ids(const std::filesystem::path& assets, const std::filesystem::path& out);

/// Writes `pictures.index` and its pages, and returns the warnings.
std::string bake_pictures(const std::filesystem::path& assets, const std::filesystem::path& out,
                          const Cache& cache);

/// Draws everything without keeping it, and returns the warnings in full.
std::string check_pictures(const std::filesystem::path& assets, const Cache& cache);

}  // namespace vyx::bake
