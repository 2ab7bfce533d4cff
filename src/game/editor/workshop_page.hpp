#pragma once

namespace vyx {

/// Opens the game's Steam Workshop in the system's browser.
void open_workshop_page();

}  // namespace vyx
