#pragma once

#include <string>
#include <string_view>

namespace vyx {

class IniFile;

// The profile as the cloud account keeps it. Stored accounts depend on the order of the values and on the
// packing table: neither may ever change.

/// The whole profile as one line: 488 values, each followed by a comma.
std::string build_profile_string();

/// Writes the values of a profile string into a profile file, and leaves the workbench stock that the string
/// does not carry. False, and nothing is written, unless every value is there and numeric; only the last two,
/// which older profiles lack, may be missing.
[[nodiscard]] bool apply_profile_string(std::string_view profile, IniFile& store);

std::string pack_profile_string(std::string_view profile);

/// Empty for a text that is far too long to be a packed profile.
std::string unpack_profile_string(std::string_view packed);

/// For developers: packs and unpacks a sample by the run-folding steps alone, into `test.ini`.
void scr_testausta();

}  // namespace vyx
