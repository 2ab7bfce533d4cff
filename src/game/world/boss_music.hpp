#pragma once

#include "engine/scene/entity.hpp"
#include "game/world/lights.hpp"

namespace vyx {

/// Runs a boss fight: changes the music, brings the tank, and changes the music back.
class obj_boss_music final : public Entity {
public:
    /// Ends the fight in that many frames.
    void end_in(double frames);
};

}  // namespace vyx
