#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// Stands in `room_loading`: sets the defaults, loads options and profile, sizes the window and moves on.
class obj_settings final : public Entity {};

}  // namespace vyx
