#pragma once

#include <string>

#include "engine/scene/entity.hpp"

namespace vyx {

/// Rolls the credits to their own music, and returns to the main menu. Its `y` is the top of the text.
class obj_credits final : public Entity {
    void on_create() override;
    void on_input() override;
    void on_draw() override;

    void start_leaving();
    void leave();

    std::string text;
    bool leaving = false;
    double black_alpha = 0;

    Alarm unskippable{this};
    Alarm fading{this, &obj_credits::leave};
};

std::string credits_text();

}  // namespace vyx
