#pragma once

#include "engine/scene/queries.hpp"
#include "game/core/centre_latch.hpp"

namespace vyx {

/// Restart or quit, after the last death.
class obj_dead_buttons final : public Entity {
public:
    /// The numbers are frames of the sprite.
    enum class Choice { restart = 0, quit = 1 };

    Choice choice = Choice::restart;
    bool pad_selected = false;

private:
    void on_create() override;
    void on_step() override;
    void on_draw() override;

    void take_place();
    void read_pad();
    void confirm_quit();
    void activate();
    void fade();

    bool ask = false;                ///< Its "Are you sure?" is open.
    CentreLatch axis_change{false};  ///< The stick has been back at its centre, so its next push counts.
    bool x_can = true;               ///< A release of A counts: its press was not meant for a dialog.
};

/// Creates the two buttons.
void show_death_buttons();

inline bool death_screen_up() {
    return exists<obj_dead_buttons>();
}

}  // namespace vyx
