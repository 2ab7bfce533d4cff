#pragma once

#include <iosfwd>

#include "playtest/driver.hpp"

namespace vyx {

/// Carries out a script, a command to a line, and reports as it goes. docs/playtest.md lists the commands.
/// Stops with false at the first that fails, after reporting the line and what was there instead.
bool run_script(Driver& driver, std::istream& script, std::ostream& report);

}  // namespace vyx
