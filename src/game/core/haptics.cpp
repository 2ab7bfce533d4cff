/*
 * Passes the enum's own number to the device, so the -1 of `none` is stopped first.
 */
#include "game/core/haptics.hpp"

#include "engine/system/device.hpp"
#include "game/core/globals.hpp"

namespace vyx {

void scr_vibration(Haptic effect) {
    if (effect != Haptic::none && global().vibration && device().is_android())
        device().play_haptic_effect(static_cast<int>(effect));
}

}  // namespace vyx
