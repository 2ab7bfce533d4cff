#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vyx {

/// One place in the profile file.
struct ProfileKey {
    std::string section;
    std::string key;
};

/// One value of a profile string and the key that it belongs under.
struct ProfileValue {
    ProfileKey place;
    std::string text;
};

/// The whole profile as one line: 488 values, each followed by a comma.
std::string build_profile_string();

/// Sorts a profile string's values to their keys; the joint value of three maps becomes three. Empty unless
/// every value is there and numeric.
std::optional<std::vector<ProfileValue>> parse_profile_string(std::string_view profile);

std::string pack_profile_string(std::string_view profile);
std::string unpack_profile_string(std::string_view packed);

}  // namespace vyx
