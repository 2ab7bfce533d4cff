#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole files, straight from and to the disk. Game code goes through Files instead.

namespace vyx {

/// Nothing when it is no ordinary file, cannot be read, or is longer than `max_bytes`.
std::optional<std::string> read_file(const std::filesystem::path& path,
                                     std::size_t max_bytes = std::string::npos);

enum class Readers { anyone, owner };

/// Writes a temporary file, syncs it and renames it, so that neither a kill nor a full disk leaves half a
/// file. Makes the missing folders on the way.
[[nodiscard]] bool replace_file(const std::filesystem::path& path, std::string_view bytes,
                                Readers readers = Readers::anyone);

}  // namespace vyx
