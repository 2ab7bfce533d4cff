#pragma once

#include <vector>

#include "engine/scene/entity.hpp"

namespace vyx {

class obj_jumper;

/// An unseen scout that walks the path grid to player 1, and switches on the pads that its way leads up from.
class obj_search_player final : public Entity {
    void on_create() override;
    void on_step() override;
    void prime(obj_jumper& pad);

    std::vector<Vec2> path;
    std::size_t next = 1;
};

}  // namespace vyx
