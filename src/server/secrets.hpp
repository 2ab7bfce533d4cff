#pragma once

// Everything that the server asks of libsodium.

#include <optional>
#include <string>
#include <string_view>

namespace vyx::server {

/// Salted Argon2id. A hash takes about 100 ms and 64 MiB, so callers beyond the second wait their turn, and
/// when too many wait there is none: no hash, and no match.
std::optional<std::string> hash_password(std::string_view password);
bool password_matches(const std::string& hash, std::string_view password);

/// A quick, unsalted hash, for looking a secret up without storing it.
std::string fingerprint(std::string_view secret);

/// Letters and digits that are hard to mistake for each other.
std::string random_code();

std::optional<std::string> decode_base64(std::string_view text);

}  // namespace vyx::server
