#pragma once

#include <optional>

#include <SDL.h>

#include "engine/math/geometry.hpp"

namespace vyx {

// SDL counts a request for full screen as carried out at once, and from then on reports the screen's size as
// the window's. On an X display with no window manager nobody carries it out, and the window keeps its size;
// so on X the truth is asked of the X server, which also gives the pointer's place in the window that it
// really has.

/// A window's size in pixels, as its X server has it. Nothing for a window that is not on an X display.
std::optional<Vec2> x11_window_size(SDL_Window* window);

/// Where a window is on its screen, when it is on an X display that no window manager looks after: then it
/// goes where it is put, and nowhere else.
std::optional<SDL_Rect> unmanaged_x11_place(SDL_Window* window);
void move_x11_window(SDL_Window* window, const SDL_Rect& place);

}  // namespace vyx
