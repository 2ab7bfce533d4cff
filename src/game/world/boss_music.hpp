#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// Runs a boss fight: changes the music, brings the tank, and changes the music back.
class obj_boss_music final : public Entity {
public:
    /// Lets the track that is playing die away.
    void fade_out();
    /// The tank is gone: brings the map's track back after a moment.
    void end_soon();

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
