/*
 * Puts together the paths of the game's folders from SDL's base path and the user's environment,
 * without creating any of them.
 */
#include "platform/system/folders.hpp"

#include <cstdlib>
#include <memory>

#include <SDL.h>

namespace vyx {
namespace {

std::filesystem::path user_folder(const char* variable, const char* below_home) {
    // A variable that is set but empty counts as unset.
    if (const char* chosen = std::getenv(variable); chosen && *chosen != '\0') return chosen;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / below_home;
}

}  // namespace

std::filesystem::path assets_folder() {
    // The string belongs to the caller and may be null; then the working directory is used.
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
    return std::filesystem::path(base ? base.get() : ".") / "assets";
}

std::filesystem::path configuration_folder() {
    return user_folder("XDG_CONFIG_HOME", ".config") / "vyx-revenax";
}
std::filesystem::path steam_folder() {
    return user_folder("XDG_DATA_HOME", ".local/share") / "vyx-revenax-steam";
}

}  // namespace vyx
