#pragma once

#include <filesystem>

namespace vyx {

/// The baked assets, beside the executable.
std::filesystem::path assets_folder();
/// The user's own configuration, away from the saves.
std::filesystem::path configuration_folder();
/// What the Steam layer keeps for this user.
std::filesystem::path steam_folder();

}  // namespace vyx
