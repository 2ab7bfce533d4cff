#pragma once

#include <string>
#include <string_view>

// The copy of the profile that the cloud account keeps.
namespace vyx {

struct Credentials {
    std::string name;
    std::string password;  ///< Never trace it.
};

/// The packed profile dates from its last load, and misses every game played since: this packs it anew. Only
/// the account's own profile is packed under its name, so a failed load packs nothing.
void repack_own_profile();

/// Uploads the profile under the stored password, if it has changed since the last upload or `always`. It
/// counts as uploaded only once the service has confirmed it.
void scr_cloud_save(bool always = false);

/// Takes over the account, and replaces the local profile with a packed one. On failure the player is told,
/// and the local profile is as it was.
[[nodiscard]] bool scr_load_from_cloud(const Credentials& account, std::string_view packed);

/// Makes the local profile that of an account that has none yet, and marks it as due for upload.
void give_profile_to(const Credentials& account);

}  // namespace vyx
