#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// Lives through all rooms: keeps the music at the player's volume, and watches for Steam.
class obj_background_music_controller final : public Entity {
public:
    /// Sets the playing track to the music volume in the next frame.
    void apply_volume_soon() { applying.set(1); }

private:
    void on_create() override;
    void on_step() override;
    void apply_volume();

    Alarm applying{this, &obj_background_music_controller::apply_volume};
};

/// Starts the menu music, unless it is playing.
void play_menu_music();

/// Silences everything else, and loops a track.
void play_only_track(SoundId track, double fade_in_seconds);

}  // namespace vyx
