#pragma once

#include <string_view>

namespace vyx::wire {

/// The answer to a good login before the account's first upload. It is long enough not to be taken for a
/// refusal, and no profile string unpacks from it.
inline constexpr std::string_view no_profile = "NO_PROFILE";

}  // namespace vyx::wire
