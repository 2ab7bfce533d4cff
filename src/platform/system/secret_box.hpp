#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vyx {

// Authenticated encryption under a random key, which is kept in a file that only its owner can read.

/// What the key's file is called, in whichever folder the machine keeps it.
inline constexpr std::string_view key_file_name = "credential.key";

/// Makes the key if there is none. Nothing when it cannot be stored.
std::optional<std::string> seal_secret(const std::filesystem::path& key_file, std::string_view secret);
std::optional<std::string> unseal_secret(const std::filesystem::path& key_file, std::string_view sealed);

}  // namespace vyx
