#pragma once

#include <string_view>

namespace vyx {

class Entity;

/// Shows a fading line at the bottom left of the screen.
void scr_debug_text(const Entity& source, std::string_view text);

/// Adds a dated line to `bug_tracker.txt`.
void scr_bugs(std::string_view message);

}  // namespace vyx
