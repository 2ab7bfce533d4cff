#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vyx::bake {

/// Throws SourceError when the file cannot be read.
std::string read_file(const std::filesystem::path& path);

/// Replaces the file in one step, making its folder if need be: a reader never sees half of it.
void write_file(const std::filesystem::path& path, std::string_view bytes);

/// Leaves a file that already holds these bytes alone, so that nothing is rebuilt for it.
void write_if_changed(const std::filesystem::path& path, std::string_view bytes);

/// The files at any depth under a folder that have an extension such as ".toml", sorted.
std::vector<std::filesystem::path> files_under(const std::filesystem::path& folder,
                                               std::string_view extension);

}  // namespace vyx::bake
