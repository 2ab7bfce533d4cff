#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// A column of the player's rank and career figures, which slides to where the room places it.
class obj_rank_shower final : public Entity {
    void on_create() override;
    void on_step() override;
    void on_draw() override;

    int shots = 1;
};

}  // namespace vyx
