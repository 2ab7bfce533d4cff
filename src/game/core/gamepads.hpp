#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// Picks player 1's pad at start-up, and looks once more for one that is slow to answer.
class obj_gamepad_finder final : public Entity {
    void on_create() override;
    void look_again();

    Alarm second_look{this, &obj_gamepad_finder::look_again};
};

/// Stands in the main menu, and starts the reconnect watch in gamepad mode.
class obj_gamepad_checker final : public Entity {
    void on_create() override;
    void start_watch();

    Alarm starting{this, &obj_gamepad_checker::start_watch};
};

/// Lives through all rooms: stops play behind a notice while player 1's pad is gone.
class obj_gamepad_controller final : public Entity {
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void close_notice();
    void sample_frame_rate();

    bool reconnect_controller = false;  ///< Waiting for a pad.
    int fps_counter = 0;
    Alarm closing{this, &obj_gamepad_controller::close_notice};
    Alarm sampling{this, &obj_gamepad_controller::sample_frame_rate};
};

}  // namespace vyx
