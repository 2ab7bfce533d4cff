#pragma once

namespace vyx {

/// Whether the world stands still: a dialog is open, and this is no multiplayer game.
bool scr_check_pause();

}  // namespace vyx
