/*
 * Registers five entity types with the game and installs two hooks, one that fits a room to the
 * device and one that reports a failed save.
 */
#include "game/setup.hpp"

#include "game/core/debug.hpp"
#include "game/core/gamepads.hpp"
#include "game/core/save_warning.hpp"
#include "game/core/startup.hpp"

namespace vyx {

void set_up_core(GameDefinition& game) {
    game.add_types<obj_settings, obj_gamepad_finder, obj_gamepad_checker, obj_shaders_start,
                   obj_shaders_end>();
    game.prepare_room = fit_room_to_device;
    game.on_save_failed = report_failed_save;
}

}  // namespace vyx
