#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// The maker's logo, out of black and back into it. It shows once in a run of the program.
class obj_quillmoss final : public Entity {
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void start_darkening() { darkening = true; }
    void finish() { destroy(); }

    double black_alpha = 2;  ///< Runs well past both ends, which gives the black and the logo time to stand.
    bool darkening = false;

    Alarm showing{this, &obj_quillmoss::start_darkening};
    Alarm ending{this, &obj_quillmoss::finish};
};

}  // namespace vyx
