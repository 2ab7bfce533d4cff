/*
 * Nothing is stored: each call reads the flag and the session afresh.
 */
#include "game/core/pause.hpp"

#include "game/core/globals.hpp"
#include "game/multiplayer/session.hpp"

namespace vyx {

bool scr_check_pause() {
    return global().ask_question && !in_multiplayer();
}

}  // namespace vyx
