#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// Shows VYX-Points that have just been paid, once the banners and later popups are gone.
class obj_vyx_points_ingame final : public Entity {
public:
    int coins = 0;

private:
    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    void on_draw() override;

    bool may_start() const;
    void grow();
    void shrink();

    int point_order = 0;  ///< Its number in the queue.
    double rise = 0;      ///< Above its resting height.
    double scale = 0;     ///< 0 while it waits.
    bool shrinking = false;
};

}  // namespace vyx
