#pragma once

// What the HUD draws among the figures of the view being painted: pointers, the aim and the shield's bubbles.
namespace vyx {

/// Remote players' name tags, and the arrows between those who need help and those who bring it.
void draw_ally_markers();
/// To each tank that is out of player 1's sight.
void draw_tank_pointers();
/// To the last few zombies of a wave.
void draw_straggler_pointers();
void draw_bot_pointers();

/// On the desktop it takes the place of the mouse cursor, for as long as the mouse aims.
void draw_aim_marker();

/// Swells the bubble at the start of the shield power-up, and shrinks it at the end.
void resize_shield(int seconds_left);
void draw_shields();

}  // namespace vyx
