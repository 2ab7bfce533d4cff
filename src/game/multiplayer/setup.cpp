/*
 * Registers the `open_lobby` directive, which creates the lobby unless one exists already.
 */
#include "game/setup.hpp"

#include "engine/scene/queries.hpp"
#include "game/multiplayer/lobby.hpp"

namespace vyx {

void set_up_multiplayer(GameDefinition& game) {
    game.directives["open_lobby"] = [](const Directive&) {
        if (!exists<obj_mp_lobby>()) create<obj_mp_lobby>();
    };
}

}  // namespace vyx
