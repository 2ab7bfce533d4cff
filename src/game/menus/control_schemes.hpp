#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// A compact panel of the settings that matter on a phone. It lines up when it stands at y 74.
class obj_control_schemes final : public Entity {
    void on_create() override;
    void on_input() override;
    void on_draw() override;

    void read_scheme_pictures() const;
    void draw_scheme_pictures() const;
};

}  // namespace vyx
