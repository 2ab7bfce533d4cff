#pragma once

#include "engine/gfx/image.hpp"
#include "engine/scene/room.hpp"

namespace vyx {

class Driver;

/// The whole of a map as a game begins, one pixel a unit, without the HUD and the darkness. A new game is
/// running there afterwards.
Image picture_of_map(Driver& driver, RoomId map);

}  // namespace vyx
