#pragma once

#include <string_view>

namespace vyx {

/// Tells the player that a file could not be saved: once in a run of the program, as soon as no other dialog
/// is in the way.
void report_failed_save(std::string_view path);

}  // namespace vyx
