#pragma once

namespace vyx {

/// How far the upper body and the gun bob in this frame of a walk: 0, 1 or 2 units.
int scr_body_y(double frame);

}  // namespace vyx
