/*
 * Moves a body by one frame of gravity, judging its way by `place_free` and keeping the fall speed
 * in the caller's variable.
 */
#include "game/core/falling.hpp"

#include <algorithm>

#include "engine/scene/entity.hpp"
#include "game/core/frame_time.hpp"

namespace vyx {

void fall_one_step(Entity& body, double& v_speed, bool in_air, double max_speed, double foresight) {
    const double delta = scr_delta_time();
    // The cap comes before the pull, so at 30 frames a second a cap of 10 lets 10.5 through. On
    // the ground a downward speed becomes 0, but an upward one is kept.
    v_speed = std::min(v_speed, max_speed);
    v_speed = in_air ? v_speed + fall_pull * delta : std::min(v_speed, 0.0);
    if (v_speed == 0) return;

    if (body.place_free(body.x, body.y + v_speed * foresight)) {
        body.y += v_speed * delta;
    } else if (v_speed > 0) {
        while (body.place_free(body.x, body.y + landing_step)) body.y += landing_step;
    } else {
        v_speed = 0;
    }
}

void fall_one_step(Entity& body, double& v_speed, bool in_air, double max_speed) {
    fall_one_step(body, v_speed, in_air, max_speed, scr_delta_time());
}

}  // namespace vyx
