#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// Shows VYX-Points that have just been paid, once the banners and earlier popups are gone.
class obj_vyx_points_ingame final : public Entity {
public:
    int coins = 0;
};

}  // namespace vyx
