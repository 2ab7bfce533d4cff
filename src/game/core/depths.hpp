#pragma once

// The order in which a game is drawn, from the back to the front.

namespace vyx::depths {

inline constexpr double backdrop = 20000;
inline constexpr double back_wall = 9999;
inline constexpr double decoration = 5000;
inline constexpr double wall_decal = 400;  ///< Blood and scorches.
inline constexpr double fixture = 300;     ///< Shops, machines, the fridge, elevators, pads and lamps.
inline constexpr double door = 200;
inline constexpr double corpse = 100;
inline constexpr double placed_device = 80;
inline constexpr double zombie = 60;
inline constexpr double ally = 41;  ///< Bots, player 2 and remote players.
inline constexpr double ally_gun = 40;
inline constexpr double player = 21;
inline constexpr double player_gun = 20;
inline constexpr double pickup = 10;
inline constexpr double projectile = 0;  ///< Also casings, heads and chunks.
inline constexpr double particles = -2;
inline constexpr double ground = -3;
inline constexpr double floor_decal = -4;
inline constexpr double explosion = -10;
inline constexpr double accessory_fridge = -50;
inline constexpr double used_jump_pad = -300;
inline constexpr double darkness = -1000;
inline constexpr double screen_effect = -2000;  ///< What flies at the viewer.
inline constexpr double hud = -9000;
inline constexpr double prompt = -9500;
inline constexpr double touch_controls = -9998;
inline constexpr double popup = -11000;  ///< Prizes, points and chat lines.
inline constexpr double panel = -12000;  ///< The inventory, the death buttons and the highscores.
inline constexpr double dialog = -15000;
inline constexpr double fade = -16000;

}  // namespace vyx::depths
