#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// Runs a boss fight: changes the music, brings the tank, and changes the music back.
class obj_boss_music final : public Entity {
public:
    /// Ends the fight in that many frames.
    void end_in(double frames) { ending.set(frames); }

private:
    void on_create() override;
    void on_step() override;
    void start_fight();
    void end_fight();

    int first_round = 0;  ///< The round in which the fight began.
    Alarm starting{this, &obj_boss_music::start_fight};
    Alarm ending{this, &obj_boss_music::end_fight};
};

}  // namespace vyx
