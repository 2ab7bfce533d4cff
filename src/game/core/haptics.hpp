#pragma once

namespace vyx {

/// The numbers are those of the device's effect library.
enum class Haptic {
    none = -1,
    tick = 0,
    points = 1,
    thump = 10,  ///< A jump pad, a door.
    chainsaw = 13,
    heavy_shot = 16,
    knock = 24,  ///< Confirmations, pickups and bites.
    energy_shot = 25,
    explosion = 77,
    sniper_shot = 86,
    strong_shot = 87,
    rocket_shot = 92,
    swing = 94,
    light_shot = 97,
};

/// Does nothing unless the option is on and the device is an Android.
void scr_vibration(Haptic effect);

}  // namespace vyx
