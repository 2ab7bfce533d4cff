#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// The MAP SETTINGS page: the map's music, background and description, and its to-do list.
class obj_map_settings final : public Entity {
    void on_create() override;
    void on_input() override;
    void on_step() override;
    void on_draw() override;

    void choose_music(int choice);
    void ask_for_description();
    void draw_choices(int column, int chosen) const;

    int sample_playing = 0;  ///< The music choice that is being listened to; 0 for none.
    bool ask_description = false;
};

}  // namespace vyx
